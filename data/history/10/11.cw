<Mo> American Samoa : Columbus Day
<Mo> Belize : Indigenous People’s Resistance Day
<Mo> Guam : Columbus Day
<Mo> Japan : Sports Day
Macedonia : Revolution Day
<Mo> Norfolk Island : Norfolk Island Agricultural Show
<Mo> Puerto Rico : Columbus Day
<Mo> Turks & Caicos Islands : National Heritage Day
<Mo> U.S. Virgin Islands : Virgin Islands–Puerto Rico Friendship Day
<Mo> United States of America : Columbus Day
