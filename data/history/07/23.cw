Egypt : Revolution Day
Peru : Peruvian Air Force Day
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
