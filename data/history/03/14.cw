Albania : Summer Day
Andorra : Constitution Day
<Mo> British Virgin Islands : Commonwealth Day
<Mo> Gibraltar : Commonwealth Day
<We> Liberia : Decoration Day
St. Vincent & Grenadines : National Hero′s Day
<Mo> Turks & Caicos Islands : Commonwealth Day
