<Mo> Cayman Islands : National Heroes Day
Romania : Day of the Unification of the Romanian Principalities
