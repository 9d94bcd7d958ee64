Ecuador : Declaration of Independence of Quito
<Mo> Grenada : Carnival Monday
<Tu> Grenada : Carnival Tuesday
<Mo> Zimbabwe : Heroes' Day
<Tu> Zimbabwe : Defence Forces Day
