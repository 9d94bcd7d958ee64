<Th> Iceland : First Day of Summer
<Mo> St. Helena : Queen's Birthday
Swaziland : Birthday of King Mswati III
Venezuela : Declaration of Independence
