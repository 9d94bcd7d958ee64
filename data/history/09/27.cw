<Fr> Turks & Caicos Islands : National Youth Day
