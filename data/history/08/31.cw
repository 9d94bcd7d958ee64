<Mo> Gibraltar : Late Summer Bank Holiday
<Mo> Jersey : Summer Bank Holiday
Malaysia : Independence Day
Moldova : National Language Day
<Mo> Philippines : National Heroes' Day
<Mo> St. Helena : August Bank Holiday
Trinidad & Tobago : Independence Day
