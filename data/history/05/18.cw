<Mo> Cayman Islands : Discovery Day
Haiti : Flag and Universities' Day
