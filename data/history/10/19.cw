Albania : Mother Teresa Day
<Mo> Jamaica : National Heroes Day
