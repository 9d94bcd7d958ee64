Barbados : National Heroes Day
Wallis and Futuna : Saint Pierre Chanel Day
