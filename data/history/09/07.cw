<Mo> American Samoa : Labour Day
<Mo> Bermuda : Labour Day
Brazil : Independence Day
<Mo> Canada : Labour Day
Fiji : Constitution Day
<Mo> Guam : Labour Day
Mozambique : Lusaka Peace Agreement
<Mo> Puerto Rico : Labour Day
<Mo> Swaziland : Umhlanga Reed Dance
<Mo> U.S. Virgin Islands : Labour Day
<Mo> United States of America : Labour Day
