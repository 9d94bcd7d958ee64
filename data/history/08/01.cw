<Fr> Anguilla : Constitution Day
<Mo> Anguilla : August Monday
<Th> Anguilla : August Thursday
Antigua & Barbuda : J'Ouvert Morning
<Mo> Bahamas : Emancipation Day
Barbados : Emancipation Day
<Mo> Barbados : Kadooment Day
Benin : Independence Day
<Mo> British Virgin Islands : Emancipation Monday
China : Army Day
Democratic Republic of the Congo : Parents' Day
<Mo> Dominica : Emancipation Day
<Mo> Grenada : Emancipation Day
Guyana : Emancipation Day
<Mo> Iceland : Commerce Day
<Mo> Ireland : First Monday in August
<Fr> Rwanda : National Harvest Day
<Mo> St. Kitts & Nevis : Emancipation Day
<Tu> St. Kitts & Nevis : Culturama Day
St. Lucia : Emancipation Day
St. Vincent & Grenadines : Emancipation Day
Trinidad & Tobago : Emancipation Day
<Mo> Turks & Caicos Islands : Emancipation Day
<Mo> Zambia : Farmers' Day
