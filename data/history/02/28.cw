Taiwan : Peace Memorial Day
