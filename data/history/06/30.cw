Central African Republic : General Prayer Day
Democratic Republic of the Congo : Independence Day
Egypt : 30 June Day
