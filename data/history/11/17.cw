Azerbaijan : National Revival Day
<Mo> Colombia : Independence of Cartagena
Czech Republic : Struggle for Freedom and Democracy Day
<Mo> Mexico : Revolution Day
