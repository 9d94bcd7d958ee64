Bahamas : Majority Rule Day
Benin : Fête du Vodoun
<Mo> Colombia : Epiphany
<Mo> Japan : Coming of Age Day
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
