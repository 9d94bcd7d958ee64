Puerto Rico : Birthday of José de Diego
<Mo> St. Helena : Queen's Birthday
