<Mo> American Samoa : Memorial Day
<Fr> Bermuda : Bermuda Day
<Mo> Gibraltar : Spring bank holiday
Guadeloupe : Abolition of Slavery
<Mo> Guam : Memorial Day
<Mo> Guernsey : Spring bank holiday
<Mo> Isle of Man : Spring bank holiday
<Mo> Jersey : Spring bank holiday
Nigeria : Children's Day
<Mo> Puerto Rico : Memorial Day
St. Martin : Abolition of Slavery
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United Kingdom : Spring bank holiday
<Mo> United States of America : Memorial Day
