<Mo> Cayman Islands : Discovery Day
Paraguay : Independence Day
