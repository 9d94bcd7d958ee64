<Mo> American Samoa : Martin Luther King Jr. Day
Cape Verde : Heroes' Day
<Mo> Guam : Martin Luther King Jr. Day
Guinea-Bissau : Heroes Day
<Mo> Puerto Rico : Martin Luther King Jr. Day
Republic of Mali : Army Day
<Mo> U.S. Virgin Islands : Martin Luther King Jr. Day
<Mo> United States of America : Martin Luther King Jr. Day
