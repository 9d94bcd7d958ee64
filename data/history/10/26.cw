Austria : National Holiday
Cook Islands : National Gospel Day
<Mo> Ireland : Last Monday in October
<Mo> New Zealand : Labour Day
