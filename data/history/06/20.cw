<Sa> Åland Islands : Midsummer Day
Argentina : Anniversary of the Passing to Immortality of General Manuel Belgrano
<Mo> Bermuda : National Heroes Day
Eritrea : Martyrs' Day
<Sa> Finland : Midsummer Day
<Sa> Sweden : Midsummer Day
