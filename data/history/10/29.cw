<Mo> Ireland : Last Monday in October
Turkey : Republic Day
Vanuatu : Jour de l'Unité
