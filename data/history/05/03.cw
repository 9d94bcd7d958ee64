<Mo> Guernsey : Early May bank holiday
<Mo> Ireland : First Monday in May
<Mo> Isle of Man : Early May bank holiday
Japan : Constitution Day
<Mo> Jersey : Early May bank holiday
<Mo> Montserrat : Labour Day
Poland : Constitution Day
<Mo> St. Kitts & Nevis : Labour Day
<Mo> United Kingdom : Early May bank holiday
