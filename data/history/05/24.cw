Bulgaria : Bulgarian Education and Culture, and Slavonic Literature Day
Ecuador : The Battle of Pichincha
Eritrea : Independence Day
Macedonia : Saints Cyril and Methodius Day
