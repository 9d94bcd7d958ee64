Sri Lanka : Deepavali Festival Day
<Mo> Tonga : Constitutional Day
