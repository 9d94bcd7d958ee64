<Mo> Japan : Respect-for-the-Aged Day
Libya : Martyrs' Day
Malaysia : Malaysia Day
Mexico : Independence Day
St. Kitts & Nevis : National Heroes' Day
<Su> Switzerland : Federal Day of Thanksgiving, Repentance and Prayer
