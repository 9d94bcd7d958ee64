Åland Islands : Independence Day
Canary Islands : Día de la Constitución Española
Finland : Independence Day
<Fr> Ghana : Farmers Day
Spain : Día de la Constitución Española
