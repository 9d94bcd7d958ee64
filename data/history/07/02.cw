Cayman Islands : Constitution Day
<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
Curaçao : Flag Day
<Mo> Guyana : CARICOM Day
<Mo> St. Vincent & Grenadines : Carnival Monday
<Tu> St. Vincent & Grenadines : Carnival Tuesday
<Mo> Zambia : Heroes' Day
<Tu> Zambia : Unity Day
