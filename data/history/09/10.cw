Ecuador : Independence of Guayaquil
Gibraltar : Gibraltar National Day
