<Mo> American Samoa : Columbus Day
<Mo> Belize : Indigenous People’s Resistance Day
<Mo> Guam : Columbus Day
<Mo> Japan : Sports Day
<Mo> Norfolk Island : Norfolk Island Agricultural Show
<Mo> Puerto Rico : Columbus Day
Sint Maarten : Constitution Day
South Korea : Hangul Day
St. Barths : Abolition of Slavery
<Mo> Turks & Caicos Islands : National Heritage Day
<Mo> U.S. Virgin Islands : Virgin Islands–Puerto Rico Friendship Day
Uganda : Independence Day
<Mo> United States of America : Columbus Day
