Philippines : Rizal Day
