Republic of the Niger : Republic Day
