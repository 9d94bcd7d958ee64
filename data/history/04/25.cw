Australia : Anzac Day
Christmas Island : Anzac Day
Cocos (Keeling) Islands : Anzac Day
Cook Islands : Anzac Day
Egypt : Sinai Liberation Day
Italia : Liberation from Nazi-Fascism (1945)
New Zealand : ANZAC Day
Norfolk Island : Anzac Day
Portugal : Liberty Day
Swaziland : National Flag Day
Tonga : ANZAC Day
