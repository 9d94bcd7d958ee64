Aruba : Kings Day
Caribbean Netherlands : Kings Day
Curaçao : Kings Day
Mayotte : Abolition of Slavery
Sierra Leone : Independence Day
Sint Maarten : King's Day
Slovenia : Day of Uprising Against Occupation
South Africa : Freedom Day
Togolese Republic : Independence Day
