Western Sahara : May 20 Revolution
