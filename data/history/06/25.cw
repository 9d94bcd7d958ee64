<Sa> Åland Islands : Midsummer Day
<Sa> Finland : Midsummer Day
Mozambique : Independence Day
Slovenia : Statehood Day
<Sa> Sweden : Midsummer Day
