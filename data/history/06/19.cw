American Samoa : Juneteenth
<Mo> Bermuda : National Heroes Day
<Mo> Gibraltar : Queen's Birthday
Guam : Juneteenth
Puerto Rico : Juneteenth
Trinidad & Tobago : Labour Day
U.S. Virgin Islands : Juneteenth
United States of America : Juneteenth
