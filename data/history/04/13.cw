<Fr> Liberia : Fast and Prayer Day
Sri Lanka : Day before Sinhala and Tamil New Year
Thailand : Songkran Festival
