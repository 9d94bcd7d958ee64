Brazil : Black Awareness Day
French Polynesia : Maori New Year
<Mo> Mexico : Revolution Day
