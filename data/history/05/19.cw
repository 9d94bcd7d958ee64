<Mo> Cayman Islands : Discovery Day
People's Republic of Bangladesh : Buddha's Birthday
Turkey : Commemoration of Atatürk, Youth and Sports Day
