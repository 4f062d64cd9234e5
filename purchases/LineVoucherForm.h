#pragma once
// What the purchase area's line vouchers share on top of the voucher form: their set-up (the
// voucher table read in key order, its list, the save lock), the lines grid with its
// inputs, a new voucher dated the working day, and the save's check for a first line.

#include "core/VoucherEntryForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class clsGridInputs;

// The voucher table `table` read and listed in `key` order (the list a blank first column and
// `listFields`), saved under the save lock (a form without one turns saveLock off).
MasterEntryConfig lineVoucherConfig(const QString& form, const QString& caption, const QString& table,
    const QString& key, const QString& keyCaption, const QString& listTitle, const QString& listFields);

// The lines grid of `setup` (its table, key, order and columns) as every line voucher has it:
// named `fGrid_DSFOE`, Enter on an empty first cell below the first line leaving it.
DetailGridSetup lineGridSetup(DetailGridSetup setup);

class LineVoucherForm : public VoucherEntryForm {
    Q_OBJECT
public:
    using VoucherEntryForm::VoucherEntryForm;

    DetailGrid* lines = nullptr;
    FlexGrid* fGrid_DSFOE = nullptr;
    clsGridInputs* GI = nullptr;

protected:
    // Adds the lines grid, at least `minimum` pixels, on field row `row` under `caption` (its
    // top left), and keeps its grid and inputs.
    void addLines(const DetailGridSetup& setup, QSize minimum, int row, const QString& caption);
    // The box a new voucher dates with the working day.
    void setWorkingDayBox(Nedo* box);
    void ClearEntryFields() override;
    // After the grid dropped its empty lines: false, with `message` shown and the focus in the
    // grid, when no first line is left.
    bool firstLineTyped(const QString& message = QStringLiteral("Incomplete Details."));
    // Enter on a stock head chosen in `items` (its unit in the list's third column) puts the unit
    // into the current line's `unitField` while the line is incomplete.
    void unitFromItem(int KeyAscii, Pikro* items, const QString& unitField);
    // The line's remarks in `field`, left out, read "NA".
    void remarksOrNA(int row, const QString& field);

private:
    Nedo* m_workingDayBox = nullptr;
};
