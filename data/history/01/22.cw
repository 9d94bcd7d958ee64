Bolivia : Plurinational State Foundation Day
<Mo> Cayman Islands : National Heroes Day
