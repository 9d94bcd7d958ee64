Andorra : Our Lady of Meritxell
Liechtenstein : Mariä Geburt
Macedonia : Independence Day
Malta : Victory Day
