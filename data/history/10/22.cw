<Mo> New Zealand : Labour Day
