<Mo> Colombia : Columbus Day
<Mo> Jamaica : National Heroes Day
