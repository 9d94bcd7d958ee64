Bahamas : Independence Day
<Mo> Colombia : Virgin of Chiquinquirá
<Fr> St. Lucia : Carnival
