<Mo> American Samoa : Memorial Day
Armenia : Republic Day
Azerbaijan : Republic Day
<Fr> Bermuda : Bermuda Day
Ethiopia : Derg Downfall Day
<Mo> Gibraltar : Spring bank holiday
<Mo> Guam : Memorial Day
<Mo> Guernsey : Spring bank holiday
<Mo> Isle of Man : Spring bank holiday
<Mo> Jersey : Spring bank holiday
Pakistan : Youm-e-Takbeer
<Mo> Puerto Rico : Memorial Day
Sri Lanka : Id-Ul-Alha (Hadji Festival Day)
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United Kingdom : Spring bank holiday
<Mo> United States of America : Memorial Day
