<Mo> American Samoa : Martin Luther King Jr. Day
Barbados : Errol Barrow Day
Dominican Republic : Our Lady of Altagracia
<Mo> Guam : Martin Luther King Jr. Day
<Mo> Puerto Rico : Martin Luther King Jr. Day
<Mo> U.S. Virgin Islands : Martin Luther King Jr. Day
<Mo> United States of America : Martin Luther King Jr. Day
