Cuba : Day after the Commemoration of the Assault of the Moncada garrison
Puerto Rico : Birthday of Dr. José Celso Barbosa
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
