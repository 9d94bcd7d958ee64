<Mo> Colombia : All Saints' Day
Ecuador : Independence of Cuenca
Japan : Culture Day
<Th> Liberia : Thanksgiving
Panama : Separation Day (from Columbia)
<Mo> Tonga : Constitutional Day
