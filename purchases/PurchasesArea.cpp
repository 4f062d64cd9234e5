// The purchases area: its tables so far (the forms come with their own work).
