China : National Day
Cyprus : Cyprus Independence Day
Nigeria : Independence Day
San Marino : Cerimonia di investitura dei Capitani Reggenti
<Mo> St. Lucia : Thanksgiving
Ukraine : Defenders of Ukraine Day
Uzbekistan : Teachers and Mentors Day
