Cape Verde : National Day
