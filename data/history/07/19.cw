<Mo> Botswana : President’s Day
<Tu> Botswana : President’s Day Holiday
<Mo> Japan : Marine Day
Nicaragua : Revolution Day
<Mo> Puerto Rico : Birthday of Don Luis Muñoz Rivera
