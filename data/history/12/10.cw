Namibia : Human Rights Day
Thailand : Constitution Day
