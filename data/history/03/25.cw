<Mo> Christmas Island : Labour Day
<Mo> Colombia : Saint Joseph
Cyprus : Annunciation, Anniversary of 1821 Revolution
Greece : Annunciation, Anniversary of 1821 Revolution
San Marino : Anniversary of the Arengo
