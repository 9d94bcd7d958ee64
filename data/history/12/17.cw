Bahrain : Accession Day
People's Republic of Bangladesh : Victory Day
