Cuba : Commemoration of the Assault of the Moncada garrison
Liberia : Independence Day
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
