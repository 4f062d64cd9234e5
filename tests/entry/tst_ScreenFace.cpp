// The face the windows' design face is drawn in: of the sans faces installed, the one whose widths
// come nearest the design face's, over the windows' own captions at the two sizes the windows use
// (8.25 points, the forms' text, and 10 points, the enlarged report views'). Each candidate's
// figures are printed: its width over the design's, the mean deviation of a caption's width from
// the design's, and how many captions come out wider.

#include "platform/ui/DesignFaces.h"
#include "tests/support/DesignFace.h"
#include "tests/support/TestMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

// Captions and headings of the windows, the short and the long, words and figures.
const char* const kCaptions[] = { "Kharaba Briks", "Sr No", "Quantity", "Amount Received", "Chakka No",
    "Stock Location", "Add Opening Balance", "Grand Total", "Carrier Summary", "Vchr Type", "Voucher No", "Bill No",
    "Bill Date", "Party Name", "Ledger Name", "Naration", "Total Gross Amt", "Freight Calc Base", "Challan Amount",
    "Other Charges", "Tax Amount", "Bill Amount", "Item Name", "Gross Amount", "Opening Balance", "Closing Balance",
    "Pather Name", "Location Name", "Raw Storage Location", "Total Quantity", "Debit", "Credit", "Balance", "Date",
    "&Save", "&Modify", "&Delete", "Fil&ter", "Clear &Bookmarks", "&Return", "Show Zero Balances",
    "Show Opening Balance Only", "Auto Refresh", "Landscape", "Start Date", "End Date", "Group Name", "Vehicle No",
    "Driver Name", "Rate Per 1000", "C10/2024-25", "1,234,567.89", "31-03-2025", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz", "0123456789" };

struct Figures {
    QString resolved; // the installed family drawn
    double ratio = 0; // all captions' width over the design's
    double deviation = 0; // mean of |width - design| / design over the captions
    int wider = 0; // captions wider than the design's
};

Figures measure(const QFont& font)
{
    Figures f;
    f.resolved = QFontInfo(font).family();
    const QFontMetrics fm(font);
    double total = 0;
    double design = 0;
    int count = 0;
    for (const char* c : kCaptions) {
        QString text = QString::fromLatin1(c);
        text.remove(QLatin1Char('&'));
        const int w = fm.horizontalAdvance(text);
        const int d = designface::width(text, font.pointSizeF());
        total += w;
        design += d;
        f.deviation += std::abs(w - d) / double(d);
        f.wider += w > d ? 1 : 0;
        ++count;
    }
    f.ratio = total / design;
    f.deviation /= count;
    return f;
}

}

class tst_ScreenFace : public QObject {
    Q_OBJECT

private slots:
    // The design face's widths as the table holds them: a 13 px 8 point face averaging 5 to 6 px
    // a letter (the 52 letters 323 px, 6.2 each), digits 6 px; the 10 point face 7 px digits.
    void designWidths()
    {
        QCOMPARE(designface::width(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 8.25), 323);
        QCOMPARE(designface::width(QStringLiteral("0123456789"), 8.25), 60);
        QCOMPARE(designface::width(QStringLiteral("0123456789"), 10), 70);
        // V 7, o 6, u 6, c 6, h 6, e 6, r 3, blank 3, N 8, o 6.
        QCOMPARE(designface::width(QStringLiteral("Voucher No"), 8.25), 57);
    }

    // Of the sans faces installed, the one the design face stands in for deviates least from the
    // design's widths at both sizes taken together.
    void designFaceDrawnInTheNearestFace()
    {
        ui::registerFontSubstitutions();
        QStringList candidates { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
            QStringLiteral("FreeSans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Noto Sans") };
        const QStringList installed = QFontDatabase::families();
        candidates.removeIf([&](const QString& f) { return !installed.contains(f, Qt::CaseInsensitive); });
        QVERIFY(candidates.contains(QStringLiteral("FreeSans")));
        const auto fontAt = [](const QString& family, double points, bool condensed = false) {
            QFont f(family);
            f.setPointSizeF(points);
            if (condensed)
                f.setStretch(QFont::SemiCondensed);
            return f;
        };
        const QString chosen = QFontInfo(fontAt(QStringLiteral("MS Sans Serif"), 8.25)).family();
        QCOMPARE(chosen, QStringLiteral("FreeSans"));
        QCOMPARE(QFontInfo(fontAt(QStringLiteral("Segoui"), 10)).family(), chosen);
        double least = 1e9;
        QString nearest;
        const auto report = [&](const QString& name, const QFont& small, const QFont& large) {
            const Figures a = measure(small);
            const Figures b = measure(large);
            qInfo().noquote() << QStringLiteral("%1 (%2): 8.25 pt %3 of the design's width, deviation %4 %, %5 of %6 "
                                                "wider; 10 pt %7, %8 %, %9 wider")
                                     .arg(name, a.resolved)
                                     .arg(a.ratio, 0, 'f', 3)
                                     .arg(a.deviation * 100, 0, 'f', 1)
                                     .arg(a.wider)
                                     .arg(std::size(kCaptions))
                                     .arg(b.ratio, 0, 'f', 3)
                                     .arg(b.deviation * 100, 0, 'f', 1)
                                     .arg(b.wider);
            return (a.deviation + b.deviation) / 2;
        };
        for (const QString& family : std::as_const(candidates)) {
            const double d = report(family, fontAt(family, 8.25), fontAt(family, 10));
            if (d < least) {
                least = d;
                nearest = family;
            }
        }
        // DejaVu's condensed faces, where installed, are a candidate of their own.
        if (QFontDatabase::styles(QStringLiteral("DejaVu Sans Condensed")).size() > 0
            || QFontInfo(fontAt(QStringLiteral("DejaVu Sans"), 10, true)).style() != QFont::StyleNormal) {
            const double d = report(QStringLiteral("DejaVu Sans Condensed"),
                fontAt(QStringLiteral("DejaVu Sans"), 8.25, true), fontAt(QStringLiteral("DejaVu Sans"), 10, true));
            if (d < least) {
                least = d;
                nearest = QStringLiteral("DejaVu Sans Condensed");
            }
        }
        QCOMPARE(nearest, chosen);
        // Over the forms' text the chosen face keeps within 3 % of the design's widths.
        const Figures forms = measure(fontAt(QStringLiteral("MS Sans Serif"), 8.25));
        QVERIFY2(forms.deviation < 0.03, qPrintable(QString::number(forms.deviation)));
    }
};

TEJORA_TEST(tst_ScreenFace)
#include "tst_ScreenFace.moc"
