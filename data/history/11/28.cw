Albania : Independence Day
<Th> American Samoa : Thanksgiving Day
Chad : Proclamation of the Republic
<Th> Guam : Thanksgiving Day
Mauritania : Independence Day
<We> Norfolk Island : Thanksgiving Day
Panama : Independence Day
<Th> Puerto Rico : Thanksgiving Day
<Fr> Turks & Caicos Islands : National Day of Thanksgiving
<Th> U.S. Virgin Islands : Thanksgiving Day
<Th> United States of America : Thanksgiving Day
