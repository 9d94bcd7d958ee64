Suriname : Day of Liberation and Innovation
