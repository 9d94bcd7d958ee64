<Mo> U.S. Virgin Islands : Hurricane Supplication Day
Vanuatu : Journée Mondiale des Enfants
Venezuela : Birthday of Simón Bolívar
