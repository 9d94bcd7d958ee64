Brazil : Republic Day
<Mo> Colombia : Independence of Cartagena
<Mo> Mexico : Revolution Day
Republic of Côte d'Ivoire : National Peace Day
