Vanuatu : Public Holiday
Vatican City : St. John
