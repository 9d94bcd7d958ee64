<Mo> American Samoa : Columbus Day
<Mo> Guam : Columbus Day
<Mo> Japan : Sports Day
<Mo> Norfolk Island : Norfolk Island Agricultural Show
People's Republic of Bangladesh : Durga Puja
Peru : Battle of Angamos
<Mo> Puerto Rico : Columbus Day
<Mo> Turks & Caicos Islands : National Heritage Day
<Mo> U.S. Virgin Islands : Virgin Islands–Puerto Rico Friendship Day
<Mo> United States of America : Columbus Day
