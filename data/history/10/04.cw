Italia : National Day of Saint Francis of Assisi
Lesotho : Independence Day
Mozambique : Peace and Reconciliation Day
<Mo> St. Lucia : Thanksgiving
