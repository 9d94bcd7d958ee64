<Mo> Gibraltar : Late Summer Bank Holiday
<Mo> Jersey : Summer Bank Holiday
<Mo> Philippines : National Heroes' Day
<Mo> St. Helena : August Bank Holiday
Uruguay : Independence Day
