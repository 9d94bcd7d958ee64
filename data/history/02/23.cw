Brunei : National Day
Guyana : Republic Day
Japan : Emperor's Birthday
Russia : Defender of the Fatherland Day
