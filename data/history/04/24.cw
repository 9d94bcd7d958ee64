Armenia : Mother's Day
Faroe Islands : Flag Day
<Th> Iceland : First Day of Summer
Republic of the Niger : Concord Day
