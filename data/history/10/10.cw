<Mo> American Samoa : Columbus Day
<Mo> Belize : Indigenous People’s Resistance Day
Cuba : Independence Day
Curaçao : Curaçao Day
Fiji : Fiji Day
<Mo> Guam : Columbus Day
<Mo> Japan : Sports Day
Kenya : Moi Day
<Mo> Norfolk Island : Norfolk Island Agricultural Show
<Mo> Puerto Rico : Columbus Day
Suriname : Day of the Maroons
Taiwan : National Day / Double Tenth Day
<Mo> Turks & Caicos Islands : National Heritage Day
<Mo> U.S. Virgin Islands : Virgin Islands–Puerto Rico Friendship Day
<Mo> United States of America : Columbus Day
