/*
 * Works out an approximate coal balance from three database readings and shows it as three rows of
 * text and tons. The constructor only builds the empty read-only boxes; Form_Activate fills them,
 * and event() calls it whenever the window is shown or activated. Nothing is kept between runs, so
 * the figures follow purchases, unloadings and settings as they stand at that moment.
 */
#include "production/frmViewApproxCoalStock.h"

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/runtime/vb.h"
#include "platform/ui/VbColor.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cmath>

frmViewApproxCoalStock::frmViewApproxCoalStock(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmViewApproxCoalStock"));
    setWindowTitle(QStringLiteral("Approximate Coal Stock"));
    auto* grid = new QGridLayout(this);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setBold(true);
    // Builds one display box and places it in the grid. The object name matches the member's name,
    // and right alignment is asked for only on the quantity boxes.
    auto box = [&](const char* name, int row, int col, bool right) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QLatin1String(name));
        b->setReadOnly(true);
        // Without focus the boxes are passed over by Tab, which leaves the Return button as the
        // stop.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFont(bold);
        QPalette face = b->palette();
        face.setColor(QPalette::Base, ui::vbColor(vbButtonFace, face));
        b->setPalette(face);
        if (right)
            b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(b, row, col);
        return b;
    };
    txtDpurchase = box("txtDpurchase", 0, 0, false);
    txtQpurchased = box("txtQpurchased", 0, 1, true);
    txtDused = box("txtDused", 1, 0, false);
    txtQused = box("txtQused", 1, 1, true);
    txtDbalance = box("txtDbalance", 2, 0, false);
    txtQbalance = box("txtQbalance", 2, 1, true);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    cmdReturn = new QPushButton(QStringLiteral("&Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    grid->addWidget(cmdReturn, 3, 1);
    connect(cmdReturn, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 170);
}

bool frmViewApproxCoalStock::event(QEvent* event)
{
    // Opening the window can raise both events, so the work may run twice; each run overwrites
    // every text, so repeating it adds nothing up. The base class still gets the event afterwards.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Form_Activate();
    return QWidget::event(event);
}

void frmViewApproxCoalStock::Form_Activate()
{
    // Centred in the work area at every activation, wherever it was moved.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        // The subwindow's geometry and the viewport's rectangle share one coordinate system, so
        // the centre can be set directly. Moving the centre keeps the size.
        QRect place = sub->geometry();
        place.moveCenter(sub->mdiArea()->viewport()->rect().center());
        sub->move(place.topLeft());
    }
    db::Connection& cn = objADO->CmnConection();
    const auto tons = [](double v) { return vb::format(v, QStringLiteral("0.000")) + QStringLiteral(" Tons"); };
    // Coal alone, in tons: the other fuels a firing burns (diesel in litres) are bought in units
    // that cannot be added to it.
    const double purchased = cn.scalar(QStringLiteral("SELECT IFNULL(SUM(numActualPurchQuantity), 0) FROM "
                                                      "PurchaseDetails WHERE strItemNameOther = 'Coal'"))
                                 .toDouble();
    txtDpurchase->setText(QStringLiteral("Total Purchase"));
    txtQpurchased->setText(tons(purchased));

    // SUM over no rows is NULL, which IFNULL turns into 0, so a company without unloadings shows 0
    // used.
    const double unloaded
        = std::round(cn.scalar(QStringLiteral("SELECT IFNULL(SUM(numTotalNikasi), 0) FROM Nikasi")).toDouble());
    // Rounded before the test below: a setting under 0.5 becomes 0 and counts as not set.
    const double items = std::round(vb::val(GetOption(QStringLiteral("numCoalSetting_NoOfItems"), true)));
    const double coal = vb::val(GetOption(QStringLiteral("numCoalSetting_CoalUsedInTons"), true));
    const QString n = QString::number(qint64(unloaded));
    double used = 0;
    // Guards the division. With 12 tons per 100000 items and 250000 unloaded, used is 12 / 100000
    // * 250000 = 30 tons; without an items setting it stays 0 and the caption leaves out the
    // formula.
    if (items > 0) {
        used = coal / items * unloaded;
        txtDused->setText(QStringLiteral("Used (Total Nikasi = %1) = %1 * (%2/%3)")
                              .arg(n, vb::format(coal), QString::number(qint64(items))));
    } else {
        txtDused->setText(QStringLiteral("Used (Total Nikasi = %1)").arg(n));
    }
    txtQused->setText(tons(used));
    txtDbalance->setText(QStringLiteral("Approximate Balance"));
    // Not held at zero: 20 tons bought against 30 used shows -10.000 Tons.
    txtQbalance->setText(tons(purchased - used));
}
