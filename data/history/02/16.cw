<Mo> American Samoa : Washington's Birthday
Lithuania : Day of Restoration of the State of Lithuania
<Mo> Puerto Rico : Washington's Birthday
<Mo> U.S. Virgin Islands : President's Day
Uganda : Archbishop Janan Luwum Day
<Mo> United States of America : Washington's Birthday
