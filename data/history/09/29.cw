Paraguay : Boqueron Battle Victory Day
<Fr> Turks & Caicos Islands : National Youth Day
