<Fr> Anguilla : Constitution Day
<Mo> Anguilla : August Monday
<Th> Anguilla : August Thursday
<Mo> Bahamas : Emancipation Day
<Mo> Barbados : Kadooment Day
Bolivia : Independence Day
<Mo> British Virgin Islands : Emancipation Monday
<Tu> British Virgin Islands : Emancipation Tuesday
<We> British Virgin Islands : Emancipation Wednesday
<Mo> Dominica : Emancipation Day
<Mo> Grenada : Emancipation Day
<Mo> Iceland : Commerce Day
<Mo> Ireland : First Monday in August
Jamaica : Independence Day
Peru : Battle of Junín
<Fr> Rwanda : National Harvest Day
<Mo> St. Kitts & Nevis : Emancipation Day
<Tu> St. Kitts & Nevis : Culturama Day
<Mo> Turks & Caicos Islands : Emancipation Day
<Mo> Zambia : Farmers' Day
