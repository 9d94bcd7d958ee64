<Mo> Colombia : Independence of Cartagena
<Mo> Mexico : Revolution Day
