Japan : Showa Day
