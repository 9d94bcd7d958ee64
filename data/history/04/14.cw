India : Ambedkar Jayanti
<Fr> Liberia : Fast and Prayer Day
People's Republic of Bangladesh : Bengali New Year's Day
Sri Lanka : Sinhala and Tamil New Year
Thailand : Songkran Festival
