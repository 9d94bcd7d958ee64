<Fr> Bahamas : Randol Fawkes Labour Day
<Mo> Cook Islands : Queen's Birthday
<Mo> Ireland : First Monday in June
<Mo> Malaysia : Yang di-Pertuan Agong's Birthday
<Mo> New Zealand : King's Birthday
