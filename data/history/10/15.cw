<Mo> Belize : Indigenous People’s Resistance Day
<Mo> Colombia : Columbus Day
<Mo> Jamaica : National Heroes Day
Malawi : Mother's Day
