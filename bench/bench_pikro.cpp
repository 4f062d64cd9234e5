// pikro-search: one typed keystroke in a 50,000-row drop-down list (binary search, the list's
// own selection and scrolling included) against a plain linear scan of the same rows.
#include "bench/Bench.h"

#include "controls/pikro/Pikro.h"
#include "platform/ui/PropertyBag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

TEJORA_BENCH(pikro_search, "pikro-search", "time per keystroke finding a prefix in a 50,000-row Pikro list")
{
    constexpr int rowCount = 50000;
    // Names ordered as the list compares them (upper-cased, by character code).
    QStringList names;
    names.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i)
        names << QStringLiteral("PARTY %1 %2").arg(QChar('A' + (i * 7) % 26)).arg(i, 6, 10, QChar('0'));
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });

    QWidget form;
    auto* pikro = new Pikro(&form);
    ui::PropertyBag bag;
    bag.set(QStringLiteral("SpaceSensitive"), true);
    bag.set(QStringLiteral("Rows"), 2);
    bag.set(QStringLiteral("FixedRows"), 1);
    bag.set(QStringLiteral("ColWidth0"), 2000);
    pikro->readProperties(bag);
    pikro->setLimitToList(false);
    pikro->setRedraw(false);
    pikro->setRows(rowCount + 1);
    pikro->setTextArrayRange(1, names);
    pikro->setRedraw(true);
    form.show();
    QApplication::processEvents();
    auto* box = pikro->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    box->setFocus();

    // Prefixes typed one key at a time, spread over the list.
    QStringList targets;
    for (int i = 0; i < 40; ++i)
        targets << names[(i * 1237) % rowCount].left(14);
    int keystrokes = 0;
    const auto ours = [&](bench::Run& run) {
        QStringList missed;
        keystrokes = 0;
        run.time([&] {
            for (const QString& t : targets) {
                pikro->setText(QString());
                for (int n = 1; n <= t.size(); ++n) {
                    const QChar c = t.at(n - 1);
                    QKeyEvent press(QEvent::KeyPress,
                        c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown, Qt::NoModifier,
                        QString(c));
                    QApplication::sendEvent(box, &press);
                    ++keystrokes;
                }
                if (!pikro->entryFound())
                    missed << t;
            }
        });
        run.per(keystrokes);
        if (!missed.isEmpty())
            run.fail(QStringLiteral("not found: ") + missed.join(QStringLiteral(", ")));
    };

    // Reference: the same prefixes found by scanning every row, case folded.
    const auto reference = [&](bench::Run& run) {
        int found = 0, typedKeys = 0;
        run.time([&] {
            for (const QString& t : targets) {
                for (int n = 1; n <= t.size(); ++n) {
                    const QString typed = t.left(n);
                    ++typedKeys;
                    for (int r = 0; r < rowCount; ++r) {
                        if (QStringView(names[r]).left(n).compare(typed, Qt::CaseInsensitive) == 0) {
                            ++found;
                            break;
                        }
                    }
                }
            }
        });
        run.per(typedKeys);
        if (found != typedKeys)
            run.fail(QStringLiteral("reference found %1 of %2 prefixes").arg(found).arg(typedKeys));
    };
    const int rc = bench::compare(QStringLiteral("pikro-search"), ours, reference);
    const bench::Medians perKey = bench::lastMedians();
    std::printf("pikro-search: %d keystrokes a run, per keystroke: ours %.4f ms, reference %.4f ms\n", keystrokes,
        perKey.oursMs, perKey.referenceMs);
    return rc;
}
