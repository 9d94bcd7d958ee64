Peru : Independence Day
San Marino : Liberation from Fascism
Thailand : King's Birthday
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
