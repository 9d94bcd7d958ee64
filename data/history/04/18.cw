<Th> Iceland : First Day of Summer
<Mo> St. Helena : Queen's Birthday
Zimbabwe : Independence Day
