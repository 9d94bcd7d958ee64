Åland Islands : Independence Day
Finland : Independence Day
<Fr> Ghana : Farmers Day
