Angola : All Souls' Day
Bolivia : All Souls' Day
Bosnia and Herzegovina : All Souls' Day
Brazil : All Souls' Day
<Mo> Colombia : All Saints' Day
Ecuador : All Souls' Day
El Salvador : All Souls' Day
Guam : All Souls' Day
Haiti : All Souls' Day
<Th> Liberia : Thanksgiving
Lithuania : All Souls' Day
Mauritius : Arrival of Indentured Labourers
San Marino : Commemoration of the deceased
<Mo> Tonga : Constitutional Day
Vatican City : All Souls' Day
