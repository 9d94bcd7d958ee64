<Fr> Liberia : Fast and Prayer Day
