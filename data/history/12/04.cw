<Fr> Ghana : Farmers Day
