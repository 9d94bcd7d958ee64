Panama : National Mourning Day
Réunion : Abolition of Slavery
