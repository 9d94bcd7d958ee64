Bahrain : Accession Day
