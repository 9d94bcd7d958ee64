<Mo> Anguilla : Celebration of the Birthday of Her Majesty the Queen
<Fr> British Virgin Islands : Sovereign’s Birthday
French Guiana : Abolition of Slavery
<Fr> Isle of Man : Tourist Trophy, Senior Race Day
<Mo> Montserrat : Queen's Birthday Celebration
Portugal : Portugal Day
<Mo> Turks & Caicos Islands : Queen's Birthday
