Saudi Arabia : National Day
