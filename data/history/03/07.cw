<Mo> Belize : National Heroes and Benefactor Day
<Mo> British Virgin Islands : The Anniversary of the Birth of Hamilton Lavity Stoutt
<Mo> Guam : Guam History and Chamorro Heritage Day
