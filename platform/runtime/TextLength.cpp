/*
 * Counts text in code points and cuts it at grapheme boundaries, so that a limit in characters
 * splits neither a surrogate pair nor a joined cluster. fittedEdit finds what an edit put in by
 * comparing the old and new text, and cuts just that piece with fitted.
 */
#include "platform/runtime/TextLength.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>

namespace textlength {

int unitsFor(int most)
{
    if (most <= 0)
        return 32767;
    // Two units a character, as each may be a pair; the 64-bit product can't overflow before the
    // clamp.
    return int(std::clamp<qint64>(2LL * most + 2, 32767, INT_MAX));
}

int characterCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

QString fitted(const QString& text, int most)
{
    if (characterCount(text) <= most)
        return text;
    QTextBoundaryFinder whole(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    int count = 0;
    for (qsizetype next = whole.toNextBoundary(); next > 0; next = whole.toNextBoundary()) {
        // A cluster counts all its code points, so one of three is dropped whole where two fit.
        count += characterCount(text.mid(end, next - end));
        if (count > most)
            break;
        end = next;
    }
    return text.left(end);
}

QString fittedEdit(const QString& before, const QString& input, int most, int& caret)
{
    // The edit is what lies between the start and the end both texts share.
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == input[start])
        ++start;
    qsizetype tail = 0;
    while (tail < shorter - start && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    // Two emoji can share their first surrogate, so the shared start steps back to keep the pair
    // in the edited piece.
    if (start > 0 && input[start - 1].isHighSurrogate())
        --start;
    if (tail > 0 && input[input.size() - tail].isLowSurrogate())
        --tail;
    const QString head = input.left(start);
    const QString rest = input.right(tail);
    const int room = most - characterCount(head) - characterCount(rest);
    if (room < 0) {
        const QString result = fitted(input, most);
        caret = int(result.size());
        return result;
    }
    const QString piece = fitted(input.mid(start, input.size() - start - tail), room);
    caret = int(head.size() + piece.size());
    return head + piece + rest;
}

}
