Saudi Arabia : Founding Day
St. Lucia : Independence Day
Vanuatu : Public Holiday
