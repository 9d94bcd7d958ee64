Åland Islands : Labour Day
Albania : Labour Day
Algeria : Labour Day
Andorra : Labour Day
Angola : Labour Day
Anguilla : Labour Day
Antigua & Barbuda : Labour Day
Argentina : Labour Day
Armenia : Labour Day
Bahrain : Labour Day
Belarus : Labour Day
Belgium : Labour Day
Benin : Labour Day
Bolivia : Labour Day
Bosnia and Herzegovina : Labour Day
Botswana : Labour Day
Brazil : Labour Day
Bulgaria : Labour Day
Burkina Faso : Labour Day
Burundi : Labour Day
Canary Islands : Labour Day
Cape Verde : Labour Day
Central African Republic : Labour Day
Chile : Labour Day
China : Labour Day
Colombia : Labour Day
Comoros : Labour Day
Costa Rica : Labour Day
Croatia : Labour Day
Cuba : Labour Day
Cyprus : Labour Day
Czech Republic : Labour Day
Democratic Republic of the Congo : Labour Day
Djibouti : Labour Day
Dominica : Labour Day
Ecuador : Labour Day
Egypt : Labour Day
El Salvador : Labour Day
Eritrea : Labour Day
Estonia : Labour Day
Finland : Labour Day
France : Labour Day
French Guiana : Labour Day
French Polynesia : Labour Day
Gabon : Labour Day
Germany : Labour Day
Ghana : Labour Day
Greece : Labour Day
Grenada : Labour Day
Guadeloupe : Labour Day
Guatemala : Labour Day
<Mo> Guernsey : Early May bank holiday
Guinea : Labour Day
Guinea-Bissau : Labour Day
Guyana : Labour Day
Haiti : Labour Day
Honduras : Labour Day
Hungary : Labour Day
Iceland : Labour Day
Indonesia : Labour Day
<Mo> Ireland : First Monday in May
<Mo> Isle of Man : Early May bank holiday
Italia : Labour Day
<Mo> Jersey : Early May bank holiday
Kazakhstan : People's Unity Day
Kenya : Labour Day
Kingdom of Morocco : Labour Day
Kosovo : Labour Day
Latvia : Labour Day
Lesotho : Workers' Day
Libya : Labour Day
Liechtenstein : Labour Day
Lithuania : Labour Day
Luxembourg : Labour Day
Macedonia : Labour Day
Madagascar : Labour Day
Malaysia : Labour Day
Malta : Labour Day
Martinique : Labour Day
Mauritania : Labour Day
Mauritius : Labour Day
Mayotte : Labour Day
Mexico : Labour Day
Moldova : Labour Day
Monaco : Labour Day
Montenegro : Labour Day
<Mo> Montserrat : Labour Day
Mozambique : Workers' Day
Namibia : Workers Day
New Caledonia : Labour Day
Nicaragua : Labour Day
Nigeria : Worker's Day
Norway : Labour Day
Pakistan : Labour Day
Panama : Labour Day
Paraguay : Labour Day
People's Republic of Bangladesh : May Day
Peru : Labour Day
Philippines : Labour Day
Poland : Labour Day
Portugal : Labour Day
Republic of Côte d'Ivoire : Labour Day
Republic of Equatorial Guinea : Labour Day
Republic of Mali : Labour Day
Republic of the Congo : Labour Day
Republic of the Niger : Labour Day
Réunion : Labour Day
Romania : Labour Day
Russia : Spring and Labour Day
Rwanda : Labour Day
San Marino : Labour Day
São Tomé & Príncipe : Labour Day
Senegal : Labour Day
Seychelles : Labour Day
Singapore : Labour Day
Slovakia : Labour Day
Slovenia : Labour Day
Somalia : Labour Day
South Africa : Workers' Day
Spain : Labour Day
Sri Lanka : Labour Day and Vesak Full Moon Poya Day
St. Barths : Labour Day
<Mo> St. Kitts & Nevis : Labour Day
St. Lucia : Labour Day
St. Martin : Labour Day
St. Pierre & Miquelon : Labour Day
St. Vincent & Grenadines : Labour Day
Suriname : Labour Day
Svalbard & Jan Mayen : Labour Day
Swaziland : Labour Day
Sweden : Labour Day
Tanzania : Labour Day
The Gambia : Labour Day
Togolese Republic : Labour Day
Tunisia : Labour Day
Turkey : Labour and Solidarity Day
Uganda : Labour Day
Ukraine : Labour Day
<Mo> United Kingdom : Early May bank holiday
Uruguay : Labour Day
Vanuatu : Labour Day
Vatican City : Saint Joseph the Worker
Venezuela : Labour Day
Vietnam : Labour Day
Wallis and Futuna : Labour Day
Zambia : Labour Day
Zimbabwe : Labour Day
