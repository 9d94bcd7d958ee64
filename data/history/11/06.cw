<Mo> Colombia : All Saints' Day
Kingdom of Morocco : Anniversary of the Green March
<Th> Liberia : Thanksgiving
<Mo> Tonga : Constitutional Day
