Costa Rica : Independence Day
El Salvador : Independence Day
Guatemala : Independence Day
Honduras : Independence Day
<Mo> Japan : Respect-for-the-Aged Day
Nicaragua : Independence Day
<Su> Switzerland : Federal Day of Thanksgiving, Repentance and Prayer
