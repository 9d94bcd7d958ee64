<Fr> Anguilla : Constitution Day
<Mo> Anguilla : August Monday
<Th> Anguilla : August Thursday
<Mo> Bahamas : Emancipation Day
<Mo> Barbados : Kadooment Day
<Mo> British Virgin Islands : Emancipation Monday
<Tu> British Virgin Islands : Emancipation Tuesday
<We> British Virgin Islands : Emancipation Wednesday
Burkina Faso : Independence Day
Croatia : Victory and Homeland Thanksgiving Day and the Day of Croatian defenders
<Mo> Dominica : Emancipation Day
<Mo> Grenada : Emancipation Day
<Mo> Iceland : Commerce Day
<Mo> Ireland : First Monday in August
<Fr> Rwanda : National Harvest Day
<Mo> St. Kitts & Nevis : Emancipation Day
<Tu> St. Kitts & Nevis : Culturama Day
<Mo> Turks & Caicos Islands : Emancipation Day
<Mo> Zambia : Farmers' Day
