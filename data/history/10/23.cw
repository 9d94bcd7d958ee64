Hungary : National Day
Libya : Liberation Day
Macedonia : Day of the Macedonian Revolutionary Struggle
<Mo> New Zealand : Labour Day
Thailand : King Chulalongkorn Day
