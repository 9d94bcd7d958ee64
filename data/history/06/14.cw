<Mo> Anguilla : Celebration of the Birthday of Her Majesty the Queen
<Fr> British Virgin Islands : Sovereign’s Birthday
<Mo> Gibraltar : Queen's Birthday
<Fr> Isle of Man : Tourist Trophy, Senior Race Day
<Mo> Montserrat : Queen's Birthday Celebration
<Mo> Norfolk Island : King's Birthday
<Mo> Turks & Caicos Islands : Queen's Birthday
