<Tu> Botswana : President’s Day Holiday
Swaziland : Birthday of the late King Sobhuza
The Gambia : Revolution Day
<Mo> U.S. Virgin Islands : Hurricane Supplication Day
