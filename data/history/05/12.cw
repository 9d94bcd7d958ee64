Georgia : Saint Andrew the First-Called Day
