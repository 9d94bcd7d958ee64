Czech Republic : Liberation Day
France : Victory Day
French Guiana : Victory Day
French Polynesia : Victory Day
Guadeloupe : Victory Day
Martinique : Victory Day
Mayotte : Victory Day
New Caledonia : Victory Day
Réunion : Victory Day
St. Barths : Victory Day
St. Martin : Victory Day
St. Pierre & Miquelon : Victory Day
Vatican City : Anniversary of the election of Pope Leo XIV
Wallis and Futuna : Victory Day
