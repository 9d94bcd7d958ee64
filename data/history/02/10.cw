Eritrea : Fenkil Day
Malta : Feast of Saint Paul's Shipwreck in Malta
