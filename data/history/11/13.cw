<Mo> Colombia : Independence of Cartagena
