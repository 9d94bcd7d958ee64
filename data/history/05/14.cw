Liberia : National Unification Day
Malawi : Kamuzu Day
Paraguay : Independence Day
