Grenada : Thanksgiving Day
<Mo> Ireland : Last Monday in October
Kazakhstan : Republic Day
<Mo> New Zealand : Labour Day
Sri Lanka : Vap Full Moon Poya Day
