China : National Day
Germany : National Holiday
Honduras : Soldier's Day
South Korea : National Foundation Day
<Mo> St. Lucia : Thanksgiving
