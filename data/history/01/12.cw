Algeria : Amazigh New Year
<Mo> Colombia : Epiphany
<Mo> Japan : Coming of Age Day
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
