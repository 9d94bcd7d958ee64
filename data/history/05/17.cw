<Mo> Cayman Islands : Discovery Day
Democratic Republic of the Congo : Liberation Day
Norway : Constitution Day
Svalbard & Jan Mayen : Constitution Day
