<Mo> Mexico : Constitution Day
