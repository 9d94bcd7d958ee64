São Tomé & Príncipe : São Tomé Day
