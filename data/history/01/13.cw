Cape Verde : Democracy Day
<Mo> Japan : Coming of Age Day
<Mo> Puerto Rico : Birthday of Eugenio María de Hostos
Togolese Republic : Liberation Day
