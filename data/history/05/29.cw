<Mo> American Samoa : Memorial Day
<Fr> Bermuda : Bermuda Day
<Mo> Guam : Memorial Day
<Mo> Puerto Rico : Memorial Day
<Mo> Turks & Caicos Islands : National Heroes' Day
<Mo> U.S. Virgin Islands : Memorial Day
<Mo> United States of America : Memorial Day
