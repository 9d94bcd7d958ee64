<Sa> Åland Islands : Midsummer Day
Estonia : Midsummer Day
<Sa> Finland : Midsummer Day
Latvia : Midsummer
Lithuania : St. John's Day
<Sa> Sweden : Midsummer Day
Venezuela : Battle of Carabobo
