Slovenia : Prešeren Day, the Slovenian Cultural Holiday
