Costa Rica : Guanacaste Day
Cuba : Day before the Commemoration of the Assault of the Moncada garrison
Puerto Rico : Puerto Rico Constitution Day
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
