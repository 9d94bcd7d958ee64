Botswana : Sir Seretse Khama Day
Burundi : Independence Day
Canada : Canada Day
<Fr> Cook Islands : Ra o te Ui Ariki (House of Ariki)
<Mo> Guyana : CARICOM Day
Rwanda : Independence Day
Sint Maarten : Emancipation Day
Somalia : Independence Day
<Mo> St. Vincent & Grenadines : Carnival Monday
Suriname : Emancipation Day
<Mo> Zambia : Heroes' Day
