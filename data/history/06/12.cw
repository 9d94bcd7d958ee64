<Mo> Anguilla : Celebration of the Birthday of Her Majesty the Queen
<Fr> British Virgin Islands : Sovereign’s Birthday
<Fr> Isle of Man : Tourist Trophy, Senior Race Day
<Mo> Montserrat : Queen's Birthday Celebration
Nigeria : Democracy Day
<Mo> Norfolk Island : King's Birthday
Paraguay : Chaco Armistice
Philippines : Independence Day
Russia : Russia Day
<Mo> Turks & Caicos Islands : Queen's Birthday
