Albania : Youth Day
Andorra : Immaculate Conception
Argentina : Immaculate Conception of Mary
Austria : Immaculate Conception
Canary Islands : Immaculate Conception
Chile : Immaculate Conception
Colombia : Immaculate Conception
Italia : Immaculate Conception
Liechtenstein : Immaculate Conception
Macedonia : Saint Clement of Ohrid Day
Malta : Immaculate Conception
Monaco : Immaculate Conception
Nicaragua : Immaculate Conception
Panama : Mother's Day
Paraguay : Virgin of Caacupe
Peru : Immaculate Conception
Portugal : Immaculate Conception
Republic of Equatorial Guinea : Immaculate Conception
San Marino : Immaculate Conception
Seychelles : Immaculate Conception
Spain : Immaculate Conception
Uzbekistan : Constitution Day
Vatican City : Immaculate Conception
