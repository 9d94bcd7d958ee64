Estonia : Independence Day
