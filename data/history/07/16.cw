<Mo> Botswana : President’s Day
<Tu> Botswana : President’s Day Holiday
Chile : Our Lady of Mount Carmel
<Mo> Japan : Marine Day
<Mo> Puerto Rico : Birthday of Don Luis Muñoz Rivera
<Fr> St. Lucia : Carnival
