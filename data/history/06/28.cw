Ukraine : Constitution Day
