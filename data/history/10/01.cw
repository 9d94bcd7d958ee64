China : National Day
Cyprus : Cyprus Independence Day
Nigeria : Independence Day
<Mo> St. Lucia : Thanksgiving
Ukraine : Defenders of Ukraine Day
Uzbekistan : Teachers and Mentors Day
