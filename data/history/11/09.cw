Azerbaijan : Flag Day
Pakistan : Iqbal Day
