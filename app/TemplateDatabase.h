#pragma once
// The template company database Data.mdb of the data folder, from which new companies are made.
#include <QString>

// When dataFolder holds no Data.mdb, builds it from the program's schema and fixed rows (never
// by copying a company, which would carry that company's data into every new one). Built in a
// temporary file and renamed into place, so a failed build leaves no template behind. Throws
// on failure. Returns true when it built the template.
bool RecreateTemplateDatabase(const QString& dataFolder, const QString& password);
// The same for the data folder strApplicationPath with the installation's database password.
bool RecreateTemplateDatabase();
