<Mo> Mexico : Benito Juárez's birthday
