Andorra : Assumption
Austria : Assumption
Belgium : Assumption
Benin : Assumption
Bosnia and Herzegovina : Assumption
Burkina Faso : Assumption
Burundi : Assumption
Cameroon : Assumption
Canary Islands : Assumption
Cape Verde : Assumption
Central African Republic : Assumption
Chile : Assumption
<Mo> Colombia : Assumption
Costa Rica : Mother's Day
Croatia : Assumption
Cyprus : Assumption
France : Assumption
French Guiana : Assumption
French Polynesia : Assumption
Gabon : Assumption
Greece : Assumption
<Tu> Grenada : Carnival Tuesday
Guadeloupe : Assumption
Guinea : Assumption
Haiti : Assumption
India : Independence Day
Italia : Assumption
Lithuania : Assumption
Luxembourg : Assumption
Madagascar : Assumption
Malta : Assumption
Martinique : Assumption
Mayotte : Assumption
Monaco : Assumption
New Caledonia : Assumption
Paraguay : Assumption
People's Republic of Bangladesh : National Mourning Day
Poland : Assumption
Portugal : Assumption
Republic of Côte d'Ivoire : Assumption
Republic of Equatorial Guinea : Constitution Day
Republic of the Congo : Assumption
Réunion : Assumption
Romania : Assumption
Rwanda : Assumption
San Marino : Assumption
Senegal : Assumption
Seychelles : Assumption
Slovenia : Assumption
South Korea : Liberation Day
Spain : Assumption
St. Barths : Assumption
St. Martin : Assumption
St. Pierre & Miquelon : Assumption
The Gambia : Assumption
Togolese Republic : Assumption
Vanuatu : Assumption
Vatican City : Assumption
Wallis and Futuna : Assumption
