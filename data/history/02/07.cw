Grenada : Independence Day
<Mo> Mexico : Constitution Day
