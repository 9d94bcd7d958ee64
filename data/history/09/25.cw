Mozambique : Defense Force’s Day
<Fr> Turks & Caicos Islands : National Youth Day
