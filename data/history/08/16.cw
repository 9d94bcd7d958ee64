<Mo> Colombia : Assumption
Dominican Republic : Restoration Day
Gabon : Independence Day
Vanuatu : Public Holiday
Vatican City : Summer holiday
