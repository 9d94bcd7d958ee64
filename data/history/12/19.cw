Anguilla : National Heroes and Heroines Day
Sudan : Revolution Day
