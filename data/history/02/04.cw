Angola : Liberation Day
<Mo> Mexico : Constitution Day
Sri Lanka : National Day
