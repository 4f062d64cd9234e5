/*
 * Builds a live form around one Pikro and drives it as a user would, with key events and focus
 * changes. The constructor loads the control from a property bag and finds its inner box and grid,
 * which the other methods then use. Those pointers are borrowed: the form owns the widgets, so
 * they die with it.
 */
#include "tests/pikro/PikroHost.h"

#include <QApplication>
#include <QTest>

ui::PropertyBag PikroHost::formBag()
{
    ui::PropertyBag bag;
    bag.set(QStringLiteral("ListHeight"), 1785);
    bag.set(QStringLiteral("SpaceSensitive"), true);
    bag.set(QStringLiteral("ColWidth0"), 2000);
    bag.set(QStringLiteral("RowHeight0"), 240);
    bag.set(QStringLiteral("Rows"), 2);
    bag.set(QStringLiteral("FixedRows"), 1);
    bag.set(QStringLiteral("DataType"), 1);
    return bag;
}

PikroHost::PikroHost(const ui::PropertyBag& bag, bool show)
{
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("frmHost"));
    form->resize(600, 500);
    auto* p = new Pikro(form.get());
    p->setObjectName(QStringLiteral("pikroItem"));
    p->move(10, 10);
    p->grid()->setRowHeight(-1, 240);
    p->readProperties(bag);
    auto* n = new QLineEdit(form.get());
    n->setObjectName(QStringLiteral("txtNext"));
    n->setGeometry(10, 400, 100, 20);
    if (show) {
        form->show();
        form->activateWindow();
        // Without activation the test still runs on, with only this warning to explain later focus
        // failures.
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("host form not active: focus tests will not hold");
    }
    // Lookup is by object name and gives null on a mismatch; the control comes first because its
    // parts are searched within it.
    pikro = form->findChild<Pikro*>(QStringLiteral("pikroItem"));
    box = pikro->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    grid = pikro->findChild<FlexGrid*>(QStringLiteral("fGrid"));
    next = form->findChild<QLineEdit*>(QStringLiteral("txtNext"));
}

void PikroHost::fill(const QStringList& rows, const QString& header)
{
    // The header sets the column count: "Name|Code|Rate" gives 3, and the item "A\t1\tx" fills
    // columns 0 to 2 of row 1, below header row 0.
    const int cols = int(header.split(QLatin1Char('|')).size());
    pikro->setRedraw(false);
    pikro->setCols(cols);
    pikro->setRows(1 + int(rows.size()));
    pikro->setFormatString(header);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size(); ++c)
            pikro->setTextMatrix(r + 1, c, cells[c]);
    }
    for (int r = 0; r < pikro->rows(); ++r)
        pikro->setRowHeight(r, 240);
    for (int c = 0; c < cols; ++c)
        pikro->setColWidth(c, 1200);
    pikro->setRedraw(true);
}

void PikroHost::type(const QString& text)
{
    // Empty text sends no keys, so type("") just gives the box the focus.
    if (!box->hasFocus()) {
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QTest::keyClicks(box, text);
}

void PikroHost::key(Qt::Key k, Qt::KeyboardModifiers modifiers) { QTest::keyClick(box, k, modifiers); }

void PikroHost::leave()
{
    next->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}
