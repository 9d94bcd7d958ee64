<Mo> Cayman Islands : Discovery Day
South Sudan : SPLA Day
