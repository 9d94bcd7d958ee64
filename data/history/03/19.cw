<Mo> Colombia : Saint Joseph
Malta : Saint Joseph
<Mo> Mexico : Benito Juárez's birthday
Vatican City : Saint Joseph
