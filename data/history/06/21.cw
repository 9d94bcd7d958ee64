<Sa> Åland Islands : Midsummer Day
<Mo> Bermuda : National Heroes Day
Bolivia : Andean Amazonian Chaqueño New Year
<Sa> Finland : Midsummer Day
Greenland : National Day
<Sa> Sweden : Midsummer Day
Togolese Republic : Day of the Martyrs
