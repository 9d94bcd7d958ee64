<Mo> American Samoa : Washington's Birthday
<Mo> Puerto Rico : Washington's Birthday
<Mo> U.S. Virgin Islands : President's Day
<Mo> United States of America : Washington's Birthday
Vanuatu : Mémoire du père de l'indépendance Rév. Dr. W.H. Lini
