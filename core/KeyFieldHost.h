#pragma once
// A form that other windows can open at a given record: the list window on a double click,
// report views and source-document drill-down. They open the form by name through
// ui::FormRegistry and call this on it:
//
//     if (auto *host = dynamic_cast<KeyFieldHost *>(ui::FormRegistry::open("frmCreateUnits")))
//         host->FindKeyFieldOfMaster(key);

#include <QString>

class KeyFieldHost {
public:
    virtual ~KeyFieldHost() = default;
    // Shows the record for the value: text keys match its beginning, number keys (voucher
    // numbers) parse it and match exactly.
    virtual void FindKeyFieldOfMaster(const QString &value) = 0;
};
