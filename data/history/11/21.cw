<Mo> Mexico : Revolution Day
