Belarus : Independence Day
<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
<Mo> Guyana : CARICOM Day
<Mo> St. Vincent & Grenadines : Carnival Monday
<Tu> St. Vincent & Grenadines : Carnival Tuesday
U.S. Virgin Islands : Emancipation Day
<Mo> Zambia : Heroes' Day
<Tu> Zambia : Unity Day
