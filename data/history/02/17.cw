<Mo> American Samoa : Washington's Birthday
Kosovo : Independence Day
Libya : Revolution Day
<Mo> Puerto Rico : Washington's Birthday
<Mo> U.S. Virgin Islands : President's Day
<Mo> United States of America : Washington's Birthday
