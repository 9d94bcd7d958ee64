<Mo> Gibraltar : Late Summer Bank Holiday
<Mo> Jersey : Summer Bank Holiday
<Mo> Philippines : National Heroes' Day
Slovakia : Slovak National Uprising anniversary
<Mo> St. Helena : August Bank Holiday
