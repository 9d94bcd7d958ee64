<Mo> Gibraltar : Late Summer Bank Holiday
<Mo> Jersey : Summer Bank Holiday
Namibia : Heroes' Day
<Mo> Philippines : National Heroes' Day
Sri Lanka : Milad-Un-Nabi (Holy Prophet's Birthday)
<Mo> St. Helena : August Bank Holiday
