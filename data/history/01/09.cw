<Mo> Colombia : Epiphany
<Mo> Japan : Coming of Age Day
Panama : Martyrs' Day
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
South Sudan : Peace Agreement Day
