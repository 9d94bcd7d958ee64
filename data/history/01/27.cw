<Mo> Cayman Islands : National Heroes Day
Monaco : Saint Devota's Day
