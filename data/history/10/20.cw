Guatemala : Revolution Day
<Mo> Jamaica : National Heroes Day
Kenya : Mashujaa Day
