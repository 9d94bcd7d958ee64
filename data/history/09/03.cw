<Mo> American Samoa : Labour Day
<Mo> Bermuda : Labour Day
<Mo> Canada : Labour Day
<Mo> Guam : Labour Day
<Mo> Puerto Rico : Labour Day
San Marino : The Feast of San Marino and the Republic
<Mo> Swaziland : Umhlanga Reed Dance
<Mo> U.S. Virgin Islands : Labour Day
<Mo> United States of America : Labour Day
