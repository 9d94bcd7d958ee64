<Mo> Christmas Island : Labour Day
People's Republic of Bangladesh : Independence Day
Republic of Mali : Martyrs' Day
