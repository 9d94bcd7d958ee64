Armenia : Army Day
<Mo> Cayman Islands : National Heroes Day
