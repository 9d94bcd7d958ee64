<Mo> Colombia : Epiphany
<Mo> Japan : Coming of Age Day
Kingdom of Morocco : Anniversary of the Independence Manifesto
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
