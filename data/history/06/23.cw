<Sa> Åland Islands : Midsummer Day
Estonia : Victory Day
<Sa> Finland : Midsummer Day
Latvia : Midsummer Eve
Luxembourg : National Holiday
<Sa> Sweden : Midsummer Day
