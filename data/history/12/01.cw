Central African Republic : Republic Day
<Fr> Ghana : Farmers Day
Romania : National holiday
