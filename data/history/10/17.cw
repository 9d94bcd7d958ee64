<Mo> Colombia : Columbus Day
Haiti : Anniversary of the death of Dessalines
<Mo> Jamaica : National Heroes Day
