Azerbaijan : Constitution Day
<Mo> Colombia : Independence of Cartagena
Comoros : Maore Day
