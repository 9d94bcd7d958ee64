Vietnam : Day of liberating the South for national reunification
