<Mo> Ireland : Last Monday in October
<Mo> New Zealand : Labour Day
St. Vincent & Grenadines : Independence Day
