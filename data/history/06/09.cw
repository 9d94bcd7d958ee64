<Mo> Anguilla : Celebration of the Birthday of Her Majesty the Queen
<Fr> British Virgin Islands : Sovereign’s Birthday
<Fr> Isle of Man : Tourist Trophy, Senior Race Day
<Mo> Montserrat : Queen's Birthday Celebration
<Mo> Turks & Caicos Islands : Queen's Birthday
Uganda : National Heroes Day
Western Sahara : Day of the Martyrs
