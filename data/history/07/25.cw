Costa Rica : Guanacaste Day
Cuba : Day before the Commemoration of the Assault of the Moncada garrison
Puerto Rico : Puerto Rico Constitution Day
Tunisia : عيد الجمهورية
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
