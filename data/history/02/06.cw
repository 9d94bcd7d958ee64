<Mo> Mexico : Constitution Day
New Zealand : Waitangi Day
