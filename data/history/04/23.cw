<Th> Iceland : First Day of Summer
Turkey : National Sovereignty and Children's Day
