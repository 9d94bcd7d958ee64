<Mo> St. Lucia : Thanksgiving
Vanuatu : Constitution Day
