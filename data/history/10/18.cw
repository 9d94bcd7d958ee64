Azerbaijan : Independence Day
<Mo> Colombia : Columbus Day
<Mo> Jamaica : National Heroes Day
Zambia : National Day of Prayers
