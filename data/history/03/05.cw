<Mo> British Virgin Islands : The Anniversary of the Birth of Hamilton Lavity Stoutt
French Polynesia : Missionary Day
<Mo> Guam : Guam History and Chamorro Heritage Day
Vanuatu : Fête des chefs coutumiers
