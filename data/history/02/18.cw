<Mo> American Samoa : Washington's Birthday
Puerto Rico : Birthday of Luis Muñoz Marín
<Mo> Puerto Rico : Washington's Birthday
Sierra Leone : Armed Forces Day
The Gambia : Independence Day
<Mo> U.S. Virgin Islands : President's Day
<Mo> United States of America : Washington's Birthday
