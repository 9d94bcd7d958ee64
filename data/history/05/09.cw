Armenia : Victory and Peace Day
Azerbaijan : Day of Victory over Fascism
Belarus : Victory Day
Georgia : Victory Day
Guernsey : Liberation Day
Jersey : Liberation Day
Kazakhstan : Victory Day
Kosovo : Europe Day
Luxembourg : Europe Day
Moldova : Victory Day
Russia : Victory Day
Ukraine : Victory Day
Uzbekistan : Day of Memory and Honour
