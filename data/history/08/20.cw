<Mo> Colombia : Assumption
Estonia : Day of Restoration of Independence
Hungary : Saint Stephen's Day
Kingdom of Morocco : Anniversary of the Revolution of the King and the People
