Angola : National Hero Day
<Mo> Japan : Respect-for-the-Aged Day
<Su> Switzerland : Federal Day of Thanksgiving, Repentance and Prayer
Tonga : Birthday of His Royal Highness The Crown Prince Tupotoʻa-ʻUlukalala
Vatican City : Saint Robert Bellarmine - Name day of the Holy Father
