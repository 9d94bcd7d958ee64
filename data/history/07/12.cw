<Mo> Colombia : Virgin of Chiquinquirá
São Tomé & Príncipe : Independence Day
<Fr> St. Lucia : Carnival
