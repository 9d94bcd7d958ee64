<Mo> Colombia : Independence of Cartagena
Guinea-Bissau : Readjustment Movement Day
