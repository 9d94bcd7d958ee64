Djibouti : Independence Day
