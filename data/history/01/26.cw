<Mo> Cayman Islands : National Heroes Day
Christmas Island : Australia Day
Cocos (Keeling) Islands : Australia Day
India : Republic Day
Uganda : Liberation Day
