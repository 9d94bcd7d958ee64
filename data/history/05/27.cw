<Mo> American Samoa : Memorial Day
<Fr> Bermuda : Bermuda Day
Guadeloupe : Abolition of Slavery
<Mo> Guam : Memorial Day
Nigeria : Children's Day
<Mo> Puerto Rico : Memorial Day
St. Martin : Abolition of Slavery
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United States of America : Memorial Day
