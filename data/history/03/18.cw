Aruba : National Anthem and Flag Day
Comoros : Cheikh Al Maarouf Day
<Mo> Mexico : Benito Juárez's birthday
