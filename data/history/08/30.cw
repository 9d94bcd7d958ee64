<Mo> Gibraltar : Late Summer Bank Holiday
<Mo> Jersey : Summer Bank Holiday
Peru : Santa Rosa de Lima
<Mo> Philippines : National Heroes' Day
<Mo> St. Helena : August Bank Holiday
Turkey : Victory Day
