Armenia : New Year's Eve
Azerbaijan : International Solidarity Day of Azerbaijanis
Curaçao : New Year's Eve
Faroe Islands : New Year's Eve
Guatemala : New Year's Eve
Iceland : New Year's Eve
Latvia : New Year's Eve
Montserrat : Festival Day
South Sudan : New Year's Eve
Thailand : New Year's Eve
Vatican City : New Year's Eve
Venezuela : New Year's Eve
