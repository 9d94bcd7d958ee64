Armenia : Independence Day
Ghana : Kwame Nkrumah Memorial Day
<Mo> Japan : Respect-for-the-Aged Day
Malta : Independence Day
<Su> Switzerland : Federal Day of Thanksgiving, Repentance and Prayer
