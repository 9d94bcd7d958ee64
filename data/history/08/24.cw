Liberia : Flag Day
People's Republic of Bangladesh : Krishna Janmashtami
Ukraine : Independence Day
