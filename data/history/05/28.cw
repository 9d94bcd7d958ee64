<Mo> American Samoa : Memorial Day
Armenia : Republic Day
Azerbaijan : Republic Day
<Fr> Bermuda : Bermuda Day
Ethiopia : Derg Downfall Day
<Mo> Guam : Memorial Day
Pakistan : Youm-e-Takbeer
<Mo> Puerto Rico : Memorial Day
Sri Lanka : Id-Ul-Alha (Hadji Festival Day)
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United States of America : Memorial Day
