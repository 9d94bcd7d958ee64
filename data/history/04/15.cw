<Mo> St. Helena : Queen's Birthday
Thailand : Songkran Festival
