Barbados : National Heroes Day
Gibraltar : Workers Memorial Day
Wallis and Futuna : Saint Pierre Chanel Day
