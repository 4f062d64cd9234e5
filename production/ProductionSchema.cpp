// The production area: its tables come from sql/schema (compiled in as resources).
