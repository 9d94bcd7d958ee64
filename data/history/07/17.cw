<Mo> Botswana : President’s Day
<Tu> Botswana : President’s Day Holiday
<Mo> Japan : Marine Day
Lesotho : King Letsie III's Birthday
<Mo> Puerto Rico : Birthday of Don Luis Muñoz Rivera
South Korea : Constitution Day
