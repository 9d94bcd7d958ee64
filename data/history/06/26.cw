<Sa> Åland Islands : Midsummer Day
Azerbaijan : Azerbaijan Armed Forces Day
<Sa> Finland : Midsummer Day
Madagascar : Independence Day
Somalia : Independence of British Somaliland
<Sa> Sweden : Midsummer Day
