Central African Republic : Republic Day
<Fr> Ghana : Farmers Day
Portugal : Restauração da Independência
Romania : National holiday
