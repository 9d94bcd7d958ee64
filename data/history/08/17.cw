<Mo> Colombia : Assumption
Indonesia : Independence Day
