Algeria : Independence Day
Armenia : Constitution Day
Cape Verde : Independence Day
<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
Czech Republic : Saints Cyril and Methodius Day
<Mo> Guyana : CARICOM Day
Isle of Man : Tynwald Day
Slovakia : Saints Cyril and Methodius Day
<Mo> St. Vincent & Grenadines : Carnival Monday
<Tu> St. Vincent & Grenadines : Carnival Tuesday
Venezuela : Independence Day
<Mo> Zambia : Heroes' Day
<Tu> Zambia : Unity Day
