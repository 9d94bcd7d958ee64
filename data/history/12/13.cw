Malta : Republic Day
St. Lucia : National Day
