Cyprus : National Holiday
Czech Republic : Independent Czechoslovak State Day
Greece : National Holiday
<Mo> Ireland : Last Monday in October
<Mo> New Zealand : Labour Day
