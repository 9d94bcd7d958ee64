Åland Islands : Boxing Day
Andorra : Boxing Day
Anguilla : Boxing Day
Antigua & Barbuda : Boxing Day
Aruba : Boxing Day
Australia : Boxing Day
Austria : Boxing Day
Bahamas : Boxing Day
Barbados : Boxing Day
Belize : Boxing Day
Bermuda : Boxing Day
Bosnia and Herzegovina : Boxing Day
Botswana : Family Day
British Virgin Islands : Boxing Day
Caribbean Netherlands : Boxing Day
Cayman Islands : Boxing Day
Christmas Island : Boxing Day
Cocos (Keeling) Islands : Boxing Day
Cook Islands : Boxing Day
Croatia : Boxing Day
Curaçao : Boxing Day
Cyprus : Boxing Day
Czech Republic : Boxing Day
Denmark : Boxing Day
Dominica : Boxing Day
Estonia : Boxing Day
Faroe Islands : Boxing Day
Finland : Boxing Day
Germany : Boxing Day
Ghana : Boxing Day
Gibraltar : Boxing Day
Greece : Boxing Day
Greenland : Boxing Day
Grenada : Boxing Day
Guernsey : Boxing Day
Guyana : Boxing Day
Hungary : Boxing Day
Iceland : Boxing Day
Ireland : St. Stephen’s Day
Isle of Man : Boxing Day
Italia : Boxing Day
Jamaica : Boxing Day
Jersey : Boxing Day
Kenya : Boxing Day
Latvia : Boxing Day
Lesotho : Boxing Day
Liechtenstein : Boxing Day
Lithuania : Boxing Day
Luxembourg : Boxing Day
Montenegro : Christmas Day
Montserrat : Boxing Day
Namibia : Family Day
Netherlands : Boxing Day
New Zealand : Boxing Day
Nigeria : Boxing Day
Norfolk Island : Boxing Day
Norway : Boxing Day
People's Republic of Bangladesh : Christmas Day
Poland : Boxing Day
Romania : Boxing Day
Rwanda : Boxing Day
San Marino : Boxing Day
Sierra Leone : Boxing Day
Sint Maarten : Boxing Day
Slovakia : Boxing Day
Slovenia : Independence and Unity Day
South Africa : Day of Goodwill
St. Helena : Boxing Day
St. Kitts & Nevis : Boxing Day
St. Lucia : Boxing Day
St. Vincent & Grenadines : Boxing Day
Suriname : Boxing Day
Svalbard & Jan Mayen : Boxing Day
Sweden : Boxing Day
Switzerland : Boxing Day
Tanzania : Christmas Day
Tonga : Boxing Day
Trinidad & Tobago : Boxing Day
Turks & Caicos Islands : Boxing Day
Uganda : Boxing Day
United Kingdom : Boxing Day
Vanuatu : Fête de Famille
Vatican City : Boxing Day
Zimbabwe : Boxing Day
