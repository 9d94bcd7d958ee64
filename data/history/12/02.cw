<Fr> Ghana : Farmers Day
United Arab Emirates : National Day
