Brunei : Armed Forces Day
Malta : Freedom Day
U.S. Virgin Islands : Transfer Day
