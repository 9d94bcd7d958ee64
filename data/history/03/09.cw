<Mo> Belize : National Heroes and Benefactor Day
<Mo> British Virgin Islands : Commonwealth Day
<Mo> Gibraltar : Commonwealth Day
<We> Liberia : Decoration Day
<Mo> Turks & Caicos Islands : Commonwealth Day
Zambia : Women’s Day
