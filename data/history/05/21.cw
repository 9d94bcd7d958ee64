<Mo> Cayman Islands : Discovery Day
Chile : Navy Day
Montenegro : Independence Day
St. Helena : Saint Helena Day
