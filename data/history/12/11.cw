Burkina Faso : Proclamation of the Republic
