<Fr> Ghana : Farmers Day
Thailand : King Bhumibol Adulyadej's Birthday
