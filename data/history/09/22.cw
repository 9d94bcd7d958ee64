Bulgaria : Independence Day
Republic of Mali : Independence Day
