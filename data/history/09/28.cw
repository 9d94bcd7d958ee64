Czech Republic : St. Wenceslas Day (Czech Statehood Day)
<Fr> Turks & Caicos Islands : National Youth Day
