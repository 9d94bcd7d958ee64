Bosnia and Herzegovina : 2nd day of the Labour Day
<Mo> Guernsey : Early May bank holiday
<Mo> Ireland : First Monday in May
<Mo> Isle of Man : Early May bank holiday
<Mo> Jersey : Early May bank holiday
Montenegro : Labour Day
<Mo> Montserrat : Labour Day
Slovenia : Labour Day
Sri Lanka : Day following Vesak Full Moon Poya Day
<Mo> St. Kitts & Nevis : Labour Day
<Mo> United Kingdom : Early May bank holiday
