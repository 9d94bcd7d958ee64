Peru : Independence Day
Sri Lanka : Esala Full Moon Poya Day
Wallis and Futuna : Territory Day
