Armenia : Pre-Christmas holidays
Burkina Faso : Anniversary of the 1966 Upper Voltan coup d'état
Sri Lanka : Duruthu Full Moon Poya Day
