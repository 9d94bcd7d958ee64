<Mo> Colombia : Virgin of Chiquinquirá
Montenegro : Statehood Day
<Fr> St. Lucia : Carnival
