Costa Rica : Gesta Heroica de Juan Santamaría
<Fr> Liberia : Fast and Prayer Day
