<Mo> Colombia : Saint Joseph
Kazakhstan : Nauryz
<Mo> Mexico : Benito Juárez's birthday
Namibia : Independence Day
South Africa : Human Rights Day
Sri Lanka : Id-Ul-Fitr (Ramazan Festival Day)
Uzbekistan : Nowruz
