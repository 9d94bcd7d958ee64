<Mo> American Samoa : Columbus Day
Bahamas : National Heroes' Day
<Mo> Belize : Indigenous People’s Resistance Day
Brazil : Our Lady of Aparecida
<Mo> Colombia : Columbus Day
<Mo> Guam : Columbus Day
Honduras : Columbus Day
<Mo> Japan : Sports Day
Nicaragua : Indigenous Resistance Day
<Mo> Norfolk Island : Norfolk Island Agricultural Show
<Mo> Puerto Rico : Columbus Day
Republic of Equatorial Guinea : Independence Day
<Mo> Turks & Caicos Islands : National Heritage Day
<Mo> U.S. Virgin Islands : Virgin Islands–Puerto Rico Friendship Day
<Mo> United States of America : Columbus Day
Venezuela : Day of Indigenous Resistance
