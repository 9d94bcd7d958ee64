Albania : Liberation Day
Liberia : William Tubman's Birthday
<We> Norfolk Island : Thanksgiving Day
