<Mo> Bermuda : National Heroes Day
<Mo> Gibraltar : Queen's Birthday
Iceland : Icelandic National Day
<Mo> Norfolk Island : King's Birthday
Western Sahara : Day of National Unity
