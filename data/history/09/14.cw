Nicaragua : Battle of San Jacinto
