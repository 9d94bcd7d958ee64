<Mo> Christmas Island : Labour Day
<Mo> Colombia : Saint Joseph
Kazakhstan : Nauryz
Pakistan : Pakistan Day
