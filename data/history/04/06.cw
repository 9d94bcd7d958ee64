Burundi : Ntaryamira Day
Cocos (Keeling) Islands : Self Determination Day
Thailand : Chakri Memorial Day
