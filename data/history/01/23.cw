<Mo> Cayman Islands : National Heroes Day
