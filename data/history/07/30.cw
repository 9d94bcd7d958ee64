Kingdom of Morocco : Feast of the Throne
South Sudan : Martyrs Day
Vanuatu : Independence Day
