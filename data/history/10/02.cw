China : National Day
Guinea : Independence Day
India : Gandhi Jayanti
<Mo> St. Lucia : Thanksgiving
