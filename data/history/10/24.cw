<Mo> New Zealand : Labour Day
Zambia : Independence Day
