<Mo> Ireland : Last Monday in October
Slovenia : Reformation Day
