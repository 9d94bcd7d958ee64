<Tu> St. Vincent & Grenadines : Carnival Tuesday
<Tu> Zambia : Unity Day
