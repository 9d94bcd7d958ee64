<Mo> Colombia : Assumption
