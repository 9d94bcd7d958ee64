<Mo> Ireland : Last Monday in October
