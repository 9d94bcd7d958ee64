Burundi : Unity Day
<Mo> Mexico : Constitution Day
Pakistan : Kashmir Day
San Marino : Feast of Saint Agatha
