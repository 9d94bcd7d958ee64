<Mo> Gibraltar : Late Summer Bank Holiday
<Mo> Jersey : Summer Bank Holiday
Moldova : Independence Day
<Mo> Philippines : National Heroes' Day
Sri Lanka : Nikini Full Moon Poya Day
<Mo> St. Helena : August Bank Holiday
