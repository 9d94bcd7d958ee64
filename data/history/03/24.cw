Argentina : Day of Remembrance for Truth and Justice
<Mo> Christmas Island : Labour Day
<Mo> Colombia : Saint Joseph
