/*
 * Keeps the carrier and loading rates of a vehicle number, one line per location, for two master
 * forms that share one table. gridSetup, place, dress and fillLocations prepare the grid; write
 * stores it. As a number may stand in both masters, write asks masterHolds about the other one
 * before it drops lines that master may still need.
 */
#include "masters/VehicleRates.h"

#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kTable = QStringLiteral("Mitti_Charges_Details");
const QString kLocation = QStringLiteral("strLocationName");
const QString kLocationEditor = QStringLiteral("strMittiLocationName_DSFOE");
const QString kRateEditor = QStringLiteral("nedoGrdSrc_DSFOE");

void deleteNumber(db::Connection& cn, const QString& number)
{
    cn.execute(QStringLiteral("DELETE FROM Mitti_Charges_Details WHERE strVehicleNo = ?"), { number });
}

}

namespace VehicleRates {

DetailGridSetup gridSetup()
{
    using C = DetailColumn;
    const QString money = QStringLiteral("#0.00");
    // Both rate columns name the same editor, so a change to that box affects both.
    // formWritesLines goes with write below, which the form calls to store the lines.
    return { .name = QStringLiteral("fGrid_DSFOE"),
        .table = kTable,
        .keyField = QStringLiteral("strVehicleNo"),
        .columns = {
            { .field = kLocation, .heading = QStringLiteral("<Location Name"), .width = 30.7521367521368,
                .editor = C::PikroEditor, .editorName = kLocationEditor, .required = true },
            { .field = QStringLiteral("numCarrierRate"), .heading = QStringLiteral(">Carrier Rate"), .format = money,
                .width = 25.3917378917379, .editor = C::NedoEditor, .editorName = kRateEditor, .required = true },
            { .field = QStringLiteral("numLoadingRate"), .heading = QStringLiteral(">Loading Rate"), .format = money,
                .width = 25.6680911680912, .editor = C::NedoEditor, .editorName = kRateEditor, .required = true },
        },
        .uniqueField = kLocation,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine,
        .formWritesLines = true };
}

void place(DetailGrid* grid, QLabel* caption, QVBoxLayout* extra)
{
    grid->grid()->setMinimumSize(470, 160);
    caption->setBuddy(grid->grid());
    extra->addWidget(caption);
    // The stretch of 1 gives the grid the spare height, while the caption keeps its own.
    extra->addWidget(grid->grid(), 1);
}

void dress(DetailGrid* grid)
{
    if (Pikro* list = grid->pikro(kLocationEditor))
        list->setSpaceSensitive(true);
}

void fillLocations(DetailGrid* grid)
{
    if (Pikro* list = grid->pikro(kLocationEditor))
        FillLookupList(
            list, QStringLiteral("SELECT DISTINCT strLocationName FROM Mitti_Location ORDER BY strLocationName"));
}

bool masterHolds(db::Connection& cn, const QString& masterTable, const QString& number)
{
    // A blank number counts as not held, without a query.
    if (number.trimmed().isEmpty())
        return false;
    // The table is the form's own constant, never typed text.
    return cn.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE strVehicleNo = ?")
                         .arg(db::Connection::quoteIdentifier(masterTable)),
                 { number.trimmed() })
               .toInt()
        > 0;
}

void write(db::Connection& cn, const DetailGrid& grid, MasterEntryForm::SaveMode mode, const QString& shownNumber,
    const QString& typedNumber, const QString& otherMaster)
{
    using Mode = MasterEntryForm::SaveMode;
    const QString shown = shownNumber.trimmed();
    const QString typed = typedNumber.trimmed();
    if (mode == Mode::Delete) {
        // The lines outlive this record while the other master still has the number.
        if (!masterHolds(cn, otherMaster, shown))
            deleteNumber(cn, shown);
        return;
    }
    // A change of case alone is no new number: ab12 retyped as AB12 is saved as the same vehicle.
    const bool newNumber = mode == Mode::Add || shown.compare(typed, Qt::CaseInsensitive) != 0;
    // With the number unchanged, all its lines go and the grid replaces them, even if the other
    // master shares them. After a renumbering from A1 to B2, the lines of A1 go only if the other
    // master lacks A1.
    if (mode == Mode::Modify && (!newNumber || !masterHolds(cn, otherMaster, shown)))
        deleteNumber(cn, shown);
    if (newNumber) {
        // The new number may already have lines through the other master. Then only the locations
        // in the grid are cleared: if B2 has North and South and the grid has South, North stays
        // and South is replaced. Otherwise leftover lines under the number are all removed.
        if (masterHolds(cn, otherMaster, typed)) {
            const int col = grid.col(kLocation);
            for (int r = grid.grid()->fixedRows(); r < grid.grid()->rows(); ++r) {
                if (grid.lineEmpty(r))
                    continue;
                cn.execute(QStringLiteral("DELETE FROM Mitti_Charges_Details WHERE strVehicleNo = ? AND "
                                          "strLocationName = ?"),
                    { typed, grid.grid()->textMatrix(r, col).trimmed() });
            }
        } else {
            deleteNumber(cn, typed);
        }
    }
    // Comes after the deletes, which would otherwise take the new lines too.
    grid.writeLines(typed);
}

}
