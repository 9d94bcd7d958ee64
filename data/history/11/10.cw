Panama : Primer Grito de Independencia
