<Th> American Samoa : Thanksgiving Day
<Th> Guam : Thanksgiving Day
<We> Norfolk Island : Thanksgiving Day
<Th> Puerto Rico : Thanksgiving Day
<Fr> Turks & Caicos Islands : National Day of Thanksgiving
<Th> U.S. Virgin Islands : Thanksgiving Day
<Th> United States of America : Thanksgiving Day
