Antigua & Barbuda : V.C Bird Day
Peru : Battle of Ayacucho
Tanzania : Independence Day
