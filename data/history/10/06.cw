Christmas Island : Territory Day
Egypt : Armed Forces Day
<Mo> St. Lucia : Thanksgiving
