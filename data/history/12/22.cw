Zimbabwe : Unity Day
