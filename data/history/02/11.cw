Cameroon : Youth Day
Japan : Foundation Day
Liberia : Armed Forces Day
Vatican City : Anniversary of the foundation of Vatican City
