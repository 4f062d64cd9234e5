#pragma once
// Amounts of rupees and paise in English words with Indian grouping (crore, lakh, thousand,
// hundred), as the cash receipts print them: 123456 → "Rs. One Lakh Twenty Three Thousand Four
// Hundred Fifty Six Only".

#include <QString>

// The amount as text, read by its leading number (no thousands separators). withPrefix puts
// "Rs. " in front; withClosing ends with " Only", or " Paise Only" when the text's digits after
// a "." (read as whole paise) are above zero.
QString AmountToWords(const QString &amount, bool withPrefix, bool withClosing);

// The words of a whole number, sign ignored; "" for zero. Beyond eight digits the crores are
// counted in words of their own ("One Hundred Twenty Three Crore …").
QString WholeNumberToWords(const QString &number);

// The amount of a printed slip in words, from the amount's cell text: a whole amount reads
// "Rs. <words> Only"; one with a decimal point reads "Rs. <words of the rupees> and <words of
// the digits after the point> Paise Only" (1500.50 → "… and Fifty Paise Only").
QString SlipAmountInWords(const QString &cell);
