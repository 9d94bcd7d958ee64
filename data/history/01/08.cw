<Mo> Colombia : Epiphany
<Mo> Japan : Coming of Age Day
Montenegro : Boxing Day
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
Russia : New Year Holiday
