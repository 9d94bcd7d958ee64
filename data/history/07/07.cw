<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
<Mo> Guyana : CARICOM Day
<Mo> St. Vincent & Grenadines : Carnival Monday
<Tu> St. Vincent & Grenadines : Carnival Tuesday
Tanzania : Saba Saba Day
<Mo> Zambia : Heroes' Day
<Tu> Zambia : Unity Day
