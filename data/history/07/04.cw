American Samoa : Independence Day
<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
Guam : Independence Day
<Mo> Guyana : CARICOM Day
Puerto Rico : Independence Day
Rwanda : Liberation Day
<Mo> St. Vincent & Grenadines : Carnival Monday
<Tu> St. Vincent & Grenadines : Carnival Tuesday
Tonga : Official Birthday of His Majesty King Tupou VI
U.S. Virgin Islands : Independence Day
United States of America : Independence Day
<Mo> Zambia : Heroes' Day
<Tu> Zambia : Unity Day
