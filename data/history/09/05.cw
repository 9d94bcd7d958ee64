<Mo> American Samoa : Labour Day
<Mo> Bermuda : Labour Day
<Mo> Canada : Labour Day
<Mo> Guam : Labour Day
<Mo> Puerto Rico : Labour Day
<Mo> Swaziland : Umhlanga Reed Dance
<Mo> U.S. Virgin Islands : Labour Day
<Mo> United States of America : Labour Day
