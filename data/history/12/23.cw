Sri Lanka : Unduvap Full Moon Poya Day
