<Mo> Christmas Island : Labour Day
