Andorra : Our Lady of Meritxell
Macedonia : Independence Day
Malta : Victory Day
