<Mo> Grenada : Carnival Monday
<Tu> Grenada : Carnival Tuesday
Kingdom of Morocco : Anniversary of the Recovery Oued Ed-Dahab
Pakistan : Independence Day
Vatican City : Summer holiday
<Mo> Zimbabwe : Heroes' Day
<Tu> Zimbabwe : Defence Forces Day
