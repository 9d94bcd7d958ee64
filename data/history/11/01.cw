Algeria : Revolution Day
Andorra : All Saints' Day
Austria : All Saints' Day
Belgium : All Saints' Day
Benin : All Saints' Day
Bosnia and Herzegovina : All Saints' Day
Burkina Faso : All Saints' Day
Burundi : All Saints' Day
Canary Islands : All Saints' Day
Cape Verde : All Saints' Day
Central African Republic : All Saints' Day
Chad : All Saints' Day
Chile : All Saints' Day
<Mo> Colombia : All Saints' Day
Croatia : All Saints' Day
France : All Saints' Day
French Guiana : All Saints' Day
French Polynesia : All Saints' Day
Gabon : All Saints' Day
Guadeloupe : All Saints' Day
Guatemala : All Saints' Day
Haiti : All Saints' Day
Hungary : All Saints' Day
Italia : All Saints' Day
<Th> Liberia : Thanksgiving
Lithuania : All Saints' Day
Luxembourg : All Saints' Day
Madagascar : All Saints' Day
Martinique : All Saints' Day
Mauritius : All Saints' Day
Mayotte : All Saints' Day
Monaco : All Saints' Day
Montenegro : All Saints' Day
New Caledonia : All Saints' Day
Nigeria : National Youth Day
Peru : All Saints' Day
Poland : All Saints' Day
Portugal : All Saints' Day
Republic of Côte d'Ivoire : All Saints' Day
Republic of the Congo : All Saints' Day
Réunion : All Saints' Day
San Marino : All Saints' Day
Senegal : All Saints' Day
Seychelles : All Saints' Day
Slovakia : All Saints' Day
Slovenia : Day of Remembrance for the Dead
Spain : All Saints' Day
St. Barths : All Saints' Day
St. Martin : All Saints' Day
St. Pierre & Miquelon : All Saints' Day
Togolese Republic : All Saints' Day
Vatican City : All Saints' Day
Wallis and Futuna : All Saints' Day
