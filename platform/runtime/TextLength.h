#pragma once
// A text box's length as a stored text field counts it: in characters, a character beyond the
// 16-bit range (a surrogate pair) counting one as every other, and a text cut to a length only
// where a whole character ends as the reader sees it. Shared by the typed box and the list box.

#include <QString>

namespace textlength {

int characterCount(const QString& text);

// The longest start of text of at most `most` characters that ends where a whole character
// does: a letter keeps its accents, an emoji its joined parts, a flag both its letters.
QString fitted(const QString& text, int most);

// An edit turned `before` into `input`, which holds more than `most` characters: the text the
// box keeps, the piece the edit brought in cut to the room the rest leaves (or, where even the
// rest does not fit, the whole cut to `most`), and in `caret` the place after what went in.
QString fittedEdit(const QString& before, const QString& input, int most, int& caret);

// The length to give an inner line edit, which counts 16-bit units, for a box of `most`
// characters (none: 0): room for that many characters of any kind, the box's validator keeping
// to the characters. Never below the line edit's own 32767.
int unitsFor(int most);

}
