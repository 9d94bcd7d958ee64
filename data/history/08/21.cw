<Mo> Colombia : Assumption
Kingdom of Morocco : Youth Day
