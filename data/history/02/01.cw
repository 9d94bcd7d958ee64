Mauritius : Abolition of Slavery
<Mo> Mexico : Constitution Day
Rwanda : Heroes Day
Sri Lanka : Navam Full Moon Poya Day
