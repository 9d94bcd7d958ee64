People's Republic of Bangladesh : Language Martyrs' Day
Saudi Arabia : Founding Day
St. Lucia : Independence Day
Vanuatu : Public Holiday
