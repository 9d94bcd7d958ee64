Guinea : National Holiday
