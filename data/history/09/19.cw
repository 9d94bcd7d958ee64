Chile : Army Day
<Mo> Japan : Respect-for-the-Aged Day
<Su> Switzerland : Federal Day of Thanksgiving, Repentance and Prayer
