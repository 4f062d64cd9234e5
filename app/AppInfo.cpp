// Placeholder: the application library needs one source until the main window lands.
