Albania : Sultan Nevruz's Day
<Mo> Christmas Island : Labour Day
<Mo> Colombia : Saint Joseph
Kazakhstan : Nauryz
Puerto Rico : Emancipation Day
