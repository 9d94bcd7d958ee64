<Mo> Colombia : All Saints' Day
<Th> Liberia : Thanksgiving
Russia : Unity Day
<Mo> Tonga : Constitutional Day
