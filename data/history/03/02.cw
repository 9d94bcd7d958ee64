Anguilla : James Ronald Webster Day
<Mo> British Virgin Islands : The Anniversary of the Birth of Hamilton Lavity Stoutt
Ethiopia : Victory at Adwa Day
<Mo> Guam : Guam History and Chamorro Heritage Day
Puerto Rico : American Citizenship Day
Sri Lanka : Madin Full Moon Poya Day
