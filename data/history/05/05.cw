<Mo> Guernsey : Early May bank holiday
Guyana : Arrival Day
<Mo> Ireland : First Monday in May
<Mo> Isle of Man : Early May bank holiday
Japan : Children's Day
<Mo> Jersey : Early May bank holiday
<Mo> Montserrat : Labour Day
South Korea : Children's Day
<Mo> St. Kitts & Nevis : Labour Day
<Mo> United Kingdom : Early May bank holiday
