Hungary : National Day
Kazakhstan : Constitution Day
Liberia : J. J. Robert's Day
<Mo> Mexico : Benito Juárez's birthday
