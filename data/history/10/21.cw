Burundi : Ndadaye Day
Honduras : Armed forces Day
<Mo> Jamaica : National Heroes Day
