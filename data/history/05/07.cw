<Mo> Guernsey : Early May bank holiday
<Mo> Ireland : First Monday in May
<Mo> Isle of Man : Early May bank holiday
<Mo> Jersey : Early May bank holiday
Kazakhstan : Defender of the Fatherland Day
<Mo> Montserrat : Labour Day
<Mo> St. Kitts & Nevis : Labour Day
<Mo> United Kingdom : Early May bank holiday
