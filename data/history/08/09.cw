<We> British Virgin Islands : Emancipation Wednesday
<Mo> Grenada : Carnival Monday
<Tu> Grenada : Carnival Tuesday
Singapore : National Day
South Africa : National Women's Day
Suriname : Indigenous People's Day
<Mo> Zimbabwe : Heroes' Day
<Tu> Zimbabwe : Defence Forces Day
