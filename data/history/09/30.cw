Botswana : Botswana Day
São Tomé & Príncipe : Agricultural Reform Day
<Fr> Turks & Caicos Islands : National Youth Day
