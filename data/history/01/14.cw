Bosnia and Herzegovina : Orthodox New Year
<Mo> Japan : Coming of Age Day
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
