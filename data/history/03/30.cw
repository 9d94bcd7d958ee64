Trinidad & Tobago : Spiritual Baptist Liberation Day
