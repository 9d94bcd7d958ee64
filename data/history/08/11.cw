<Mo> Grenada : Carnival Monday
<Tu> Grenada : Carnival Tuesday
Japan : Mountain Day
<Mo> Zimbabwe : Heroes' Day
<Tu> Zimbabwe : Defence Forces Day
