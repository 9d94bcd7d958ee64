American Samoa : Veterans Day
Angola : Independence Day
Belgium : Armistice Day
Bermuda : Remembrance Day
<Mo> Colombia : Independence of Cartagena
France : Armistice Day
French Guiana : Armistice Day
French Polynesia : Armistice Day
Guadeloupe : Armistice Day
Guam : Veterans Day
Martinique : Armistice Day
Mayotte : Armistice Day
New Caledonia : Armistice Day
Poland : Independence Day
Puerto Rico : Veterans Day
Réunion : Armistice Day
Sint Maarten : Sint Maarten Day
St. Barths : Armistice Day
St. Martin : Armistice Day
St. Pierre & Miquelon : Armistice Day
U.S. Virgin Islands : Veterans Day
United States of America : Veterans Day
Wallis and Futuna : Armistice Day
