Caribbean Netherlands : Kingdom Day
