Kenya : Jamhuri Day
