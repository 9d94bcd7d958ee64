Åland Islands : Christmas Day
Albania : Christmas Day
American Samoa : Christmas Day
Andorra : Christmas Day
Angola : Christmas Day
Anguilla : Christmas Day
Antigua & Barbuda : Christmas Day
Argentina : Christmas Day
Aruba : Christmas Day
Australia : Christmas Day
Austria : Christmas Day
Bahamas : Christmas Day
Barbados : Christmas Day
Belarus : Christmas Day
Belgium : Christmas Day
Belize : Christmas Day
Benin : Christmas Day
Bermuda : Christmas Day
Bolivia : Christmas Day
Bosnia and Herzegovina : Christmas Day
Botswana : Christmas Day
Brazil : Christmas Day
British Virgin Islands : Christmas Day
Brunei : Christmas Day
Bulgaria : Christmas Day
Burkina Faso : Christmas Day
Burundi : Christmas Day
Cameroon : Christmas Day
Canada : Christmas Day
Canary Islands : Christmas Day
Cape Verde : Christmas Day
Caribbean Netherlands : Christmas Day
Cayman Islands : Christmas Day
Central African Republic : Christmas Day
Chad : Christmas Day
Chile : Christmas Day
Christmas Island : Christmas Day
Cocos (Keeling) Islands : Christmas Day
Colombia : Christmas Day
Cook Islands : Christmas Day
Costa Rica : Christmas Day
Croatia : Christmas Day
Cuba : Christmas Day
Curaçao : Christmas Day
Cyprus : Christmas Day
Czech Republic : Christmas Day
Democratic Republic of the Congo : Christmas Day
Denmark : Christmas Day
Djibouti : Christmas Day
Dominica : Christmas Day
Dominican Republic : Christmas Day
Ecuador : Christmas Day
El Salvador : Christmas Day
Eritrea : Christmas Day
Estonia : Christmas Day
Faroe Islands : Christmas Day
Finland : Christmas Day
France : Christmas Day
French Guiana : Christmas Day
French Polynesia : Christmas Day
Gabon : Christmas Day
Germany : Christmas Day
Ghana : Christmas Day
Gibraltar : Christmas Day
Greece : Christmas Day
Greenland : Christmas Day
Grenada : Christmas Day
Guadeloupe : Christmas Day
Guam : Christmas Day
Guatemala : Christmas Day
Guernsey : Christmas Day
Guinea : Christmas Day
Guinea-Bissau : Christmas Day
Guyana : Christmas Day
Haiti : Christmas Day
Honduras : Christmas Day
Hungary : Christmas Day
Iceland : Christmas Day
India : Christmas Day
Indonesia : Christmas Day
Ireland : Christmas Day
Isle of Man : Christmas Day
Italia : Christmas Day
Jamaica : Christmas Day
Jersey : Christmas Day
Kenya : Christmas Day
Kosovo : Christmas Day
Latvia : Christmas Day
Lesotho : Christmas Day
Liberia : Christmas Day
Liechtenstein : Christmas Day
Lithuania : Christmas Day
Luxembourg : Christmas Day
Madagascar : Christmas Day
Malawi : Christmas Day
Malaysia : Christmas Day
Malta : Christmas Day
Martinique : Christmas Day
Mauritius : Christmas Day
Mayotte : Christmas Day
Mexico : Christmas Day
Moldova : Christmas Day
Monaco : Christmas Day
Montenegro : Christmas Day
Montserrat : Christmas Day
Mozambique : Family Day
Namibia : Christmas Day
Netherlands : Christmas Day
New Caledonia : Christmas Day
New Zealand : Christmas Day
Nicaragua : Christmas Day
Nigeria : Christmas Day
Norfolk Island : Christmas Day
Norway : Christmas Day
Pakistan : Quaid-e-Azam Day
Panama : Christmas Day
Paraguay : Christmas Day
Peru : Christmas Day
Philippines : Christmas Day
Poland : Christmas Day
Portugal : Christmas Day
Puerto Rico : Christmas Day
Republic of Côte d'Ivoire : Christmas Day
Republic of Equatorial Guinea : Christmas Day
Republic of Mali : Christmas Day
Republic of the Congo : Christmas Day
Republic of the Niger : Christmas Day
Réunion : Christmas Day
Romania : Christmas Day
Rwanda : Christmas Day
San Marino : Christmas Day
São Tomé & Príncipe : Christmas Day
Senegal : Christmas Day
Seychelles : Christmas Day
Sierra Leone : Christmas Day
Singapore : Christmas Day
Sint Maarten : Christmas Day
Slovakia : Christmas Day
Slovenia : Christmas Day
South Africa : Christmas Day
South Korea : Christmas Day
South Sudan : Christmas Day
Spain : Christmas Day
Sri Lanka : Christmas Day
St. Barths : Christmas Day
St. Helena : Christmas Day
St. Kitts & Nevis : Christmas Day
St. Lucia : Christmas Day
St. Martin : Christmas Day
St. Pierre & Miquelon : Christmas Day
St. Vincent & Grenadines : Christmas Day
Sudan : Christmas Day
Suriname : Christmas Day
Svalbard & Jan Mayen : Christmas Day
Swaziland : Christmas Day
Sweden : Christmas Day
Switzerland : Christmas Day
Tanzania : Christmas Day
The Gambia : Christmas Day
Togolese Republic : Christmas Day
Tonga : Christmas Day
Trinidad & Tobago : Christmas Day
Turks & Caicos Islands : Christmas Day
U.S. Virgin Islands : Christmas Day
Uganda : Christmas Day
United Kingdom : Christmas Day
United States of America : Christmas Day
Uruguay : Christmas Day
Vanuatu : Christmas Day
Vatican City : Christmas Day
Venezuela : Christmas Day
Wallis and Futuna : Christmas Day
Zambia : Christmas Day
Zimbabwe : Christmas Day
