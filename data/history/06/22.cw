<Sa> Åland Islands : Midsummer Day
Croatia : Anti-Fascist Struggle Day
<Sa> Finland : Midsummer Day
<Sa> Sweden : Midsummer Day
