Martinique : Abolition of Slavery
Montenegro : Independence Day
