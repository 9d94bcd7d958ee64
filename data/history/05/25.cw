<Mo> American Samoa : Memorial Day
Argentina : Day of the May Revolution
<Fr> Bermuda : Bermuda Day
<Mo> Guam : Memorial Day
Guinea : Africa Day
Lesotho : Africa Day/ Heroes' Day
Madagascar : Africa Day
Mauritania : Africa Day
Namibia : Africa Day
<Mo> Puerto Rico : Memorial Day
Republic of Mali : Jour de l'Afrique
The Gambia : Africa Day
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United States of America : Memorial Day
Zambia : African Freedom Day
Zimbabwe : Africa Day
