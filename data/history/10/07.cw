<Mo> St. Lucia : Thanksgiving
