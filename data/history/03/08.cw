Angola : International Woman's Day
Armenia : International Women's Day
Azerbaijan : International Women's Day
Belarus : International Women's Day
<Mo> Belize : National Heroes and Benefactor Day
<Mo> British Virgin Islands : Commonwealth Day
Burkina Faso : International Women's Day
China : International Women's Day
Eritrea : International Women's Day
Georgia : International Women's Day
<Mo> Gibraltar : Commonwealth Day
Guinea-Bissau : International Women's Day
Kazakhstan : International Women's Day
<We> Liberia : Decoration Day
Madagascar : International Women's Day
Moldova : International Women's Day
Sierra Leone : International Women's Day
South Sudan : International Women's Day
<Mo> Turks & Caicos Islands : Commonwealth Day
Uganda : International Women's Day
Uzbekistan : International Women's Day
Western Sahara : First Martyr
