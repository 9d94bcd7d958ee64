Sri Lanka : Binara Full Moon Poya Day
<Fr> Turks & Caicos Islands : National Youth Day
