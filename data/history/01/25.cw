Aruba : Betico Croes Day
<Mo> Cayman Islands : National Heroes Day
Egypt : National Police Day
Egypt : Revolution Day 2011
