Malta : Saints Peter and Paul
Peru : Saints Peter and Paul
Seychelles : Independence Day
Sri Lanka : Poson Full Moon Poya Day
Vatican City : Saints Peter and Paul
Wallis and Futuna : Saints Peter and Paul Day
