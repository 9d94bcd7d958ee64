Albania : New Year Holiday
Azerbaijan : New Year's Day
Bosnia and Herzegovina : 2nd day of the New Year
Botswana : New Year's Holiday
Cook Islands : Day after New Year's Day
Cuba : Victory of Armed Forces Day
Georgia : Bedoba
Haiti : Ancestry Day
Kazakhstan : New Year's Day
Mauritius : New Year Holiday
Montenegro : New Year's Day
New Zealand : Day after New Year's Day
Russia : New Year Holiday
Rwanda : Public Holiday
Slovenia : New Year's Day
St. Kitts & Nevis : Carnival Day
St. Lucia : Second New Year's Day
Tanzania : Zanzibar Revolution Day
Ukraine : New Year
