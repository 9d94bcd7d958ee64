<Mo> Bermuda : National Heroes Day
<Mo> Gibraltar : Queen's Birthday
Seychelles : National Holiday
