Azerbaijan : Spring Festival
Cocos (Keeling) Islands : Labour Day
<Mo> Colombia : Saint Joseph
<Mo> Mexico : Benito Juárez's birthday
