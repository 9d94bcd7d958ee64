Dominican Republic : Independence Day
Western Sahara : Independence Day
