Comoros : Independence Day
<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
Czech Republic : Jan Hus Day
<Mo> Guyana : CARICOM Day
Kazakhstan : Capital City Day
Lithuania : Statehood Day
Malawi : Independence Day
<Mo> St. Vincent & Grenadines : Carnival Monday
<Tu> St. Vincent & Grenadines : Carnival Tuesday
<Mo> Zambia : Heroes' Day
<Tu> Zambia : Unity Day
