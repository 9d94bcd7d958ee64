China : Youth Day
<Mo> Guernsey : Early May bank holiday
<Mo> Ireland : First Monday in May
<Mo> Isle of Man : Early May bank holiday
Japan : Greenery Day
<Mo> Jersey : Early May bank holiday
Latvia : Restoration of Independence day
<Mo> Montserrat : Labour Day
Namibia : Cassinga Day
<Mo> St. Kitts & Nevis : Labour Day
Thailand : Coronation Day
<Mo> United Kingdom : Early May bank holiday
