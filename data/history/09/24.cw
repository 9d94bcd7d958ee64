Dominican Republic : Our Lady of las Mercedes
Guinea-Bissau : Independence Day
New Caledonia : New Caledonia Day
South Africa : Heritage Day
Trinidad & Tobago : Republic Day
<Fr> Turks & Caicos Islands : National Youth Day
