<Mo> Mexico : Constitution Day
Mozambique : Heroes’ Day
São Tomé & Príncipe : Martyrs' Day
