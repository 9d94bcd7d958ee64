<Fr> Anguilla : Constitution Day
<Mo> Anguilla : August Monday
<Th> Anguilla : August Thursday
Antigua & Barbuda : Last Lap
<Mo> Bahamas : Emancipation Day
<Mo> Barbados : Kadooment Day
<Mo> British Virgin Islands : Emancipation Monday
<Tu> British Virgin Islands : Emancipation Tuesday
Costa Rica : Our Lady of Los Ángeles
<Mo> Dominica : Emancipation Day
<Mo> Grenada : Emancipation Day
<Mo> Iceland : Commerce Day
<Mo> Ireland : First Monday in August
Macedonia : Day of the Republic
<Fr> Rwanda : National Harvest Day
<Mo> St. Kitts & Nevis : Emancipation Day
<Tu> St. Kitts & Nevis : Culturama Day
<Mo> Turks & Caicos Islands : Emancipation Day
<Mo> Zambia : Farmers' Day
