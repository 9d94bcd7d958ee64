Åland Islands : Epiphany
Andorra : Epiphany
Armenia : Christmas Day
Austria : Epiphany
Bosnia and Herzegovina : Epiphany
Canary Islands : Epiphany
<Mo> Colombia : Epiphany
Croatia : Epiphany
Cyprus : Epiphany
Finland : Epiphany
Greece : Epiphany
Greenland : Epiphany
Italia : Epiphany
Liechtenstein : Epiphany
Montenegro : Christmas Eve
Poland : Epiphany
Puerto Rico : Epiphany
Romania : Epiphany
San Marino : Epiphany
Slovakia : Epiphany
Spain : Epiphany
Sweden : Epiphany
U.S. Virgin Islands : Three Kings Day
Vatican City : Epiphany
