Georgia : National Unity Day
Kosovo : Constitution Day
<Fr> Liberia : Fast and Prayer Day
Philippines : Day of Valor
