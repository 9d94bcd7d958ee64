Mozambique : Women’s Day
Rwanda : Genocide Memorial Day
Tanzania : Karume Day
