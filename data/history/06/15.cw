Azerbaijan : National Salvation Day
<Mo> Bermuda : National Heroes Day
<Fr> British Virgin Islands : Sovereign’s Birthday
<Mo> Gibraltar : Queen's Birthday
<Mo> Montserrat : Queen's Birthday Celebration
<Mo> Norfolk Island : King's Birthday
<Mo> Turks & Caicos Islands : Queen's Birthday
