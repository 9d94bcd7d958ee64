<Mo> British Virgin Islands : The Anniversary of the Birth of Hamilton Lavity Stoutt
Bulgaria : Liberation Day
Georgia : Mother's Day
<Mo> Guam : Guam History and Chamorro Heritage Day
