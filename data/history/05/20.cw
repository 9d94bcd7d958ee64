Cameroon : National Day
<Mo> Cayman Islands : Discovery Day
