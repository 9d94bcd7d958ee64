<Th> American Samoa : Thanksgiving Day
Georgia : Saint George's Day
<Th> Guam : Thanksgiving Day
Japan : Labor Thanksgiving Day
<Th> Puerto Rico : Thanksgiving Day
<Fr> Turks & Caicos Islands : National Day of Thanksgiving
<Th> U.S. Virgin Islands : Thanksgiving Day
<Th> United States of America : Thanksgiving Day
