Croatia : Remembrance Day
Haiti : Battle of Vertières Day
Kingdom of Morocco : Independence Day
Latvia : Republic Day
<Mo> Mexico : Revolution Day
