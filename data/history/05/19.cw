<Mo> Cayman Islands : Discovery Day
Turkey : Commemoration of Atatürk, Youth and Sports Day
