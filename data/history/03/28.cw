<Mo> Christmas Island : Labour Day
Ethiopia : Day of Lament
