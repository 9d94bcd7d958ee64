<Mo> Mexico : Revolution Day
Monaco : H.S.H. the Sovereign Prince's Day
Puerto Rico : Discovery of Puerto Rico
