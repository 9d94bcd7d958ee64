Central African Republic : Boganda Day
Madagascar : Martyrs' Day
