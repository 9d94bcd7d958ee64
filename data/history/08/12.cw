<Mo> Grenada : Carnival Monday
<Tu> Grenada : Carnival Tuesday
Thailand : The Queen Mother's Birthday
<Mo> Zimbabwe : Heroes' Day
<Tu> Zimbabwe : Defence Forces Day
