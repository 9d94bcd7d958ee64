Belarus : Christmas Day
Bosnia and Herzegovina : Orthodox Christmas
<Mo> Colombia : Epiphany
Egypt : Christmas Day
Eritrea : Orthodox Christmas
Georgia : Orthodox Christmas
Ghana : Constitution Day
Kazakhstan : Orthodox Christmas
Kosovo : Orthodox Christmas
Macedonia : Orthodox Christmas
Moldova : Orthodox Christmas
Montenegro : Christmas Day
Romania : Saint John the Baptist
Russia : Christmas Day
Serbia : Orthodox Christmas
Sudan : Coptic Christmas
