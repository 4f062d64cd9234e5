#pragma once
// The season company's finished-stock additions, 06-07..10-07-2024: two stock adjustments keyed
// into the adjustment form and saved with its button. They move no ledger.
//
//   No Date        Item     Chakka  Type   Qty
//   1  08-07-2024  Brick A  2       Minus  800   chakka 2 of Brick A: 800 heaped - 800 = nil
//   2  09-07-2024  Tile T   1       Plus   200   chakka 1 of Tile T: 500 sold on it + 200 = -300
//
// Finished stock after them, by chakka: Brick A 1: -800 (1200 heaped - 2000 sold), 2: nil;
// Brick B 2: 1000, 3: 500; Tile T 1: -300, 3: 300. By item: Brick A -800, Brick B 1500, Tile T nil.

#include "core/mdlVariables.h"
#include "platform/ui/TestScript.h"
#include "production/frmAddStockAdjustment.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace testsupport::season {

inline void finishedStock()
{
    struct Adjustment {
        QDate date;
        const char* item;
        const char* chakka;
        int type; // 0 Plus, 1 Minus
        const char* qty;
    };
    for (const Adjustment& a : { Adjustment { QDate(2024, 7, 8), "Brick A", "2", 1, "800" },
             Adjustment { QDate(2024, 7, 9), "Tile T", "1", 0, "200" } }) {
        ui::TestScript script;
        datWorkingDate = a.date;
        auto* form = new frmAddStockAdjustment();
        form->resize(640, 520);
        form->show();
        qApp->setActiveWindow(form);
        form->Form_Activate();
        QApplication::processEvents();
        form->datDate->setText(a.date.toString(QStringLiteral("dd-MM-yyyy")));
        form->strItemName->setText(QLatin1String(a.item));
        form->strChakkarNo->setText(QLatin1String(a.chakka));
        form->strAdjType->setCurrentIndex(a.type);
        form->numQty->setText(QLatin1String(a.qty));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QApplication::processEvents();
        const QStringList shown = script.shownTexts();
        delete form;
        if (!shown.isEmpty())
            throw std::runtime_error(("stock adjustment not saved: " + shown.join(QLatin1Char('|'))).toStdString());
    }
}

}
