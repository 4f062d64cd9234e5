#pragma once
// The template company database Data.mdb of the data folder, from which new companies are made.
#include <QString>

// When dataFolder holds no Data.mdb, or an empty file of that name (which holds nothing to
// lose), builds it from the program's schema and fixed rows (never by copying a company, which
// would carry that company's data into every new one). Built in a temporary file and renamed
// into place, so a failed build leaves no template behind. Any other file there (another
// program's, a link) is left as it is. Throws on failure. Returns true when it built the template.
bool RecreateTemplateDatabase(const QString& dataFolder, const QString& password);
// The same for the data folder strApplicationPath with the installation's database password.
bool RecreateTemplateDatabase();

// The template as a company is made from it: built as above where it is missing or empty. One
// that a new company cannot be made from (a link in its place, another program's database or
// file, one the key does not open, a damaged one) throws vb::Error with the words that say so;
// it is left as it is, being perhaps a file a user put there, and not the program's to delete.
void PrepareTemplateDatabase(const QString& dataFolder, const QString& password);
