<Fr> Bahamas : Randol Fawkes Labour Day
Cape Verde : Children's Day
China : Children's Day
<Mo> Cook Islands : Queen's Birthday
Indonesia : Pancasila Day
<Mo> Ireland : First Monday in June
Kenya : Madaraka Day
<Mo> Malaysia : Yang di-Pertuan Agong's Birthday
<Mo> New Zealand : King's Birthday
Nicaragua : Children's Day
Romania : Children's Day
