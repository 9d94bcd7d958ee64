Cyprus : Cyprus National Day
San Marino : Inauguration Ceremony
Sri Lanka : Bak Full Moon Poya Day
