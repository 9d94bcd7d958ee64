South Sudan : Republic Day
Swaziland : Incwala Festival
