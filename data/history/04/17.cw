American Samoa : American Samoa Flag Day
Gabon : Women's Day
<Mo> St. Helena : Queen's Birthday
