Democratic Republic of the Congo : Day of the Martyrs
