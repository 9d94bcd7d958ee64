Ireland : St. Patrick’s Day
<Mo> Mexico : Benito Juárez's birthday
Montserrat : Saint Patrick's Day
People's Republic of Bangladesh : Mujib's Birthday & Children's Day
