Tanzania : Union Day
