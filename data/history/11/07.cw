Belarus : October Revolution Day
<Mo> Colombia : All Saints' Day
<Th> Liberia : Thanksgiving
<Mo> Tonga : Constitutional Day
