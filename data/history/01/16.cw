<Mo> American Samoa : Martin Luther King Jr. Day
Democratic Republic of the Congo : Anniversary of President Laurent Kabila
<Mo> Guam : Martin Luther King Jr. Day
<Mo> Puerto Rico : Martin Luther King Jr. Day
<Mo> U.S. Virgin Islands : Martin Luther King Jr. Day
<Mo> United States of America : Martin Luther King Jr. Day
