#pragma once
// The rate grid of the vehicle forms and the one writer of a vehicle number's rates.
//
// Mitti_Charges_Details holds one rate set per vehicle number, shared by the vehicle master
// (VehicleMaster) and the raw-material vehicle master (Mitti_Vehicle): the carrier and loading
// rate of the vehicle at each raw-material location. A form shows the set as stored when the
// vehicle is shown (the template refuses a save over a set changed since) and, inside its save's
// transaction, replaces it by its grid.
//
//     rates = addDetailGrid(VehicleRates::gridSetup());
//     VehicleRates::dress(rates);
//     ...
//     void writeDetails(SaveMode mode) override   // under the save's transaction
//     {
//         VehicleRates::write(cn, *rates, mode, shownNumber, typedNumber, QStringLiteral("Mitti_Vehicle"));
//     }

#include "core/DetailGrid.h"
#include "core/MasterEntryForm.h"

#include <QString>

class QLabel;
class QVBoxLayout;

namespace db {
class Connection;
}

namespace VehicleRates {

// fGrid_DSFOE "Location Name | Carrier Rate | Loading Rate": the location chosen from the list
// strMittiLocationName_DSFOE (a location once per vehicle), both rates typed in the text editor
// nedoGrdSrc_DSFOE, which takes any text: a rate is stored as the number its text begins with
// (0 for none); Enter in an empty location below the first line leaves the grid.
DetailGridSetup gridSetup();
// The editors dressed once the grid is made.
void dress(DetailGrid* grid);
// The grid at its least size under its caption, both last in the form's extra part.
void place(DetailGrid* grid, QLabel* caption, QVBoxLayout* extra);
// The location list refilled from the raw-material locations.
void fillLocations(DetailGrid* grid);

// True when the master table holds the vehicle number (letter case ignored).
bool masterHolds(db::Connection& cn, const QString& masterTable, const QString& number);

// The save's part of the rates, inside its transaction. shownNumber is the number the vehicle had
// when shown (empty for a new vehicle), typedNumber the number it is saved under; otherMaster is
// the table of the other vehicle master.
//  Add:    the grid's locations replace those of the number; a number the other master holds keeps
//          its other locations, rows left behind by a vehicle no master holds any longer go.
//  Modify: the number's set becomes the grid; on a rename the set moves to the new number, and
//          stays under the old one too while the other master holds that number.
//  Delete: the set goes unless the other master holds the number.
void write(db::Connection& cn, const DetailGrid& grid, MasterEntryForm::SaveMode mode, const QString& shownNumber,
    const QString& typedNumber, const QString& otherMaster);

}
