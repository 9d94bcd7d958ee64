<Mo> Botswana : President’s Day
<Tu> Botswana : President’s Day Holiday
Colombia : Independence Day
<Mo> Japan : Marine Day
<Mo> Puerto Rico : Birthday of Don Luis Muñoz Rivera
