Åland Islands : New Year's Day
Albania : New Year's Day
Algeria : New Year's Day
American Samoa : New Year's Day
Andorra : New Year's Day
Angola : New Year's Day
Anguilla : New Year's Day
Antigua & Barbuda : New Year's Day
Argentina : New Year's Day
Armenia : New Year's Day
Aruba : New Year's Day
Austria : New Year's Day
Azerbaijan : New Year's Day
Bahamas : New Year's Day
Bahrain : New Year's Day
Barbados : New Year's Day
Belarus : New Year's Day
Belgium : New Year's Day
Belize : New Year's Day
Benin : New Year's Day
Bermuda : New Year's Day
Bolivia : New Year's Day
Bosnia and Herzegovina : New Year's Day
Botswana : New Year's Day
Brazil : New Year's Day
British Virgin Islands : New Year's Day
Brunei : New Year's Day
Bulgaria : New Year's Day
Burkina Faso : New Year's Day
Burundi : New Year's Day
Cameroon : New Year's Day
Canada : New Year's Day
Canary Islands : New Year's Day
Cape Verde : New Year's Day
Caribbean Netherlands : New Year's Day
Cayman Islands : New Year's Day
Central African Republic : New Year's Day
Chile : New Year's Day
China : New Year's Day
Christmas Island : New Year's Day
Cocos (Keeling) Islands : New Year's Day
Colombia : New Year's Day
Comoros : New Year's Day
Cook Islands : New Year's Day
Costa Rica : New Year's Day
Croatia : New Year's Day
Cuba : Triumph of the Revolution
Curaçao : New Year's Day
Cyprus : New Year's Day
Czech Republic : New Year's Day
Democratic Republic of the Congo : New Year's Day
Denmark : New Year's Day
Djibouti : New Year's Day
Dominica : New Year's Day
Dominican Republic : New Year's Day
Ecuador : New Year's Day
Eritrea : New Year's Day
Estonia : New Year's Day
Faroe Islands : New Year's Day
Fiji : New Year's Day
Finland : New Year's Day
France : New Year's Day
French Guiana : New Year's Day
French Polynesia : New Year's Day
Gabon : New Year's Day
Georgia : New Year's Day
Germany : New Year's Day
Ghana : New Year's Day
Gibraltar : New Year's Day
Greece : New Year's Day
Greenland : New Year's Day
Grenada : New Year's Day
Guadeloupe : New Year's Day
Guam : New Year's Day
Guatemala : New Year's Day
Guernsey : New Year's Day
Guinea : New Year's Day
Guinea-Bissau : New Year's Day
Guyana : New Year's Day
Haiti : Independence Day
Honduras : New Year's Day
Hungary : New Year's Day
Iceland : New Year's Day
Indonesia : New Year's Day
Ireland : New Year's Day
Isle of Man : New Year's Day
Italia : New Year's Day
Jamaica : New Year's Day
Japan : New Year's Day
Jersey : New Year's Day
Kazakhstan : New Year's Day
Kenya : New Year's Day
Kingdom of Morocco : New Year's Day
Kosovo : New Year's Day
Latvia : New Year's Day
Lesotho : New Year's Day
Liberia : New Year's Day
Liechtenstein : New Year's Day
Lithuania : New Year's Day
Luxembourg : New Year's Day
Macedonia : New Year's Day
Madagascar : New Year's Day
Malawi : New Year's Day
Malaysia : New Year's Day
Malta : New Year's Day
Martinique : New Year's Day
Mauritania : New Year's Day
Mauritius : New Year's Day
Mayotte : New Year's Day
Mexico : New Year's Day
Moldova : New Year's Day
Monaco : New Year's Day
Montenegro : New Year's Day
Montserrat : New Year's Day
Mozambique : New Year's Day
Namibia : New Year's Day
Netherlands : New Year's Day
New Zealand : New Year's Day
Nicaragua : New Year's Day
Nigeria : New Year's Day
Norway : New Year's Day
Panama : New Year's Day
Paraguay : New Year's Day
Peru : New Year's Day
Philippines : New Year's Day
Poland : New Year's Day
Portugal : New Year's Day
Puerto Rico : New Year's Day
Republic of Côte d'Ivoire : New Year's Day
Republic of Equatorial Guinea : New Year's Day
Republic of Mali : New Year's Day
Republic of the Congo : New Year's Day
Republic of the Niger : New Year's Day
Réunion : New Year's Day
Romania : New Year's Day
Russia : New Year's Day
Rwanda : New Year's Day
San Marino : New Year's Day
São Tomé & Príncipe : New Year's Day
Senegal : New Year's Day
Seychelles : New Year's Day
Sierra Leone : New Year's Day
Singapore : New Year's Day
Sint Maarten : New Year's Day
Slovakia : New Year's Day
Slovenia : New Year's Day
Somalia : New Year's Day
South Africa : New Year's Day
South Korea : New Year's Day
South Sudan : New Year's Day
Spain : New Year's Day
Sri Lanka : New Year's Day
St. Barths : New Year's Day
St. Helena : New Year's Day
St. Kitts & Nevis : New Year's Day
St. Lucia : New Year's Day
St. Martin : New Year's Day
St. Pierre & Miquelon : New Year's Day
St. Vincent & Grenadines : New Year's Day
Sudan : Independence Day
Suriname : New Year's Day
Svalbard & Jan Mayen : New Year's Day
Swaziland : New Year's Day
Sweden : New Year's Day
Switzerland : New Year's Day
Taiwan : Founding of the Republic of China
Tanzania : New Year's Day
Thailand : New Year's Day
The Gambia : New Year's Day
Togolese Republic : New Year's Day
Tonga : New Year's Day
Trinidad & Tobago : New Year's Day
Tunisia : New Year's Day
Turkey : New Year's Day
U.S. Virgin Islands : New Year's Day
Uganda : New Year's Day
Ukraine : New Year
United Arab Emirates : New Year's Day
United Kingdom : New Year's Day
United States of America : New Year's Day
Uruguay : New Year's Day
Uzbekistan : New Year's Day
Vanuatu : New Year's Day
Vatican City : Solemnity of Mary, Mother of God
Venezuela : New Year's Day
Vietnam : New Year's Day
Wallis and Futuna : New Year's Day
Zambia : New Year's Day
Zimbabwe : New Year's Day
