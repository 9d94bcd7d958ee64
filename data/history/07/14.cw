<Mo> Colombia : Virgin of Chiquinquirá
France : Bastille Day
French Guiana : Bastille Day
French Polynesia : Bastille Day
Guadeloupe : Bastille Day
Martinique : Bastille Day
Mayotte : Bastille Day
Montenegro : Statehood Day
New Caledonia : Bastille Day
Réunion : Bastille Day
St. Barths : Bastille Day
<Fr> St. Lucia : Carnival
St. Martin : Bastille Day
St. Pierre & Miquelon : Bastille Day
Wallis and Futuna : Bastille Day
