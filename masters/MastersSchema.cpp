// The masters area: its tables come from sql/schema (compiled in as resources).
