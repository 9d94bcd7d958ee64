Argentina : Independence Day
<Mo> Colombia : Virgin of Chiquinquirá
South Sudan : Independence Day
