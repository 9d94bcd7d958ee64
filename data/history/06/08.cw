<Mo> Anguilla : Celebration of the Birthday of Her Majesty the Queen
<Fr> Isle of Man : Tourist Trophy, Senior Race Day
