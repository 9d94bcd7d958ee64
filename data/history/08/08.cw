<Tu> British Virgin Islands : Emancipation Tuesday
<We> British Virgin Islands : Emancipation Wednesday
<Mo> Grenada : Carnival Monday
Tanzania : Nane Nane Day
<Mo> Zimbabwe : Heroes' Day
<Tu> Zimbabwe : Defence Forces Day
