<Mo> Bermuda : National Heroes Day
<Mo> Gibraltar : Queen's Birthday
<Mo> Norfolk Island : King's Birthday
South Africa : Youth Day
