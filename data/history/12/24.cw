Bulgaria : Christmas Eve
Czech Republic : Christmas Eve
Estonia : Christmas Eve
Faroe Islands : Christmas Eve
Greenland : Christmas Eve
Guatemala : Christmas Eve
Iceland : Christmas Eve
Latvia : Christmas Eve
Libya : Independence Day
Lithuania : Christmas Eve
Montenegro : Christmas Eve
Poland : Christmas Eve
Slovakia : Christmas Eve
Venezuela : Christmas Eve
