Liberia : Flag Day
Ukraine : Independence Day
