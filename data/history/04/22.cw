<Th> Iceland : First Day of Summer
