Bahrain : National Day
Kazakhstan : Independence Day
South Africa : Day of Reconciliation
