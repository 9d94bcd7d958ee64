<Mo> Botswana : President’s Day
Brunei : Sultan's Birthday
<Mo> Colombia : Virgin of Chiquinquirá
<Mo> Japan : Marine Day
<Mo> Puerto Rico : Birthday of Don Luis Muñoz Rivera
<Fr> St. Lucia : Carnival
Turkey : Democracy and National Unity Day
