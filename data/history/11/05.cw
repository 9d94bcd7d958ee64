<Mo> Colombia : All Saints' Day
<Th> Liberia : Thanksgiving
Panama : Colón Day
<Mo> Tonga : Constitutional Day
