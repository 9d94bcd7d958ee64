Barbados : Independence Day
<We> Norfolk Island : Thanksgiving Day
Philippines : Bonifacio Day
Romania : St Andrew's Day
