<Mo> American Samoa : Memorial Day
Argentina : Day of the May Revolution
<Fr> Bermuda : Bermuda Day
<Mo> Gibraltar : Spring bank holiday
<Mo> Guam : Memorial Day
<Mo> Guernsey : Spring bank holiday
Guinea : Africa Day
<Mo> Isle of Man : Spring bank holiday
<Mo> Jersey : Spring bank holiday
Lesotho : Africa Day/ Heroes' Day
Madagascar : Africa Day
Mauritania : Africa Day
Namibia : Africa Day
<Mo> Puerto Rico : Memorial Day
Republic of Mali : Jour de l'Afrique
The Gambia : Africa Day
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United Kingdom : Spring bank holiday
<Mo> United States of America : Memorial Day
Zambia : African Freedom Day
Zimbabwe : Africa Day
