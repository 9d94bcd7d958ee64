<Mo> Belize : National Heroes and Benefactor Day
<Mo> British Virgin Islands : Commonwealth Day
<Mo> Gibraltar : Commonwealth Day
Lesotho : Moshoeshoe Day
<We> Liberia : Decoration Day
Lithuania : Day of Restoration of Independence of Lithuania
<Mo> Turks & Caicos Islands : Commonwealth Day
