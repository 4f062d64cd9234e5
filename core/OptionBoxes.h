#pragma once
// Options of an entry form kept in the company's Defs under the control's own name: a check box
// as "0" or "1", a list as the index of its entry. Restoring sets every box and runs its handler
// (so the form shows what each value means) but writes nothing; a check box is written the
// moment the user changes it, a list only when the form says so (its OK button).
//
//     options = new OptionBoxes(this);
//     options->addCheckBox(chkShowFreightColumn, [this](bool byHand) { if (byHand) FormatEntryGrid(); });
//     options->addList(CmbPrintFormat, [this] { CmbPrintFormat_Click(); });
//     options->restore();                      // in Form_Load
//     ...
//     options->writeList(CmbPrintFormat);      // cmdOptionsOK

#include <QList>
#include <QObject>
#include <functional>

class QCheckBox;
class QComboBox;

class OptionBoxes : public QObject {
    Q_OBJECT
public:
    explicit OptionBoxes(QObject* parent = nullptr);

    // onClick runs after every change of the box, byHand true when the user made it (written
    // first), false when restored.
    void addCheckBox(QCheckBox* box, std::function<void(bool byHand)> onClick = {});
    // onChange runs after every change of the entry, the user's or the restore's.
    void addList(QComboBox* box, std::function<void()> onChange = {});

    // Reads every box's key (an absent key or a text without a leading number gives 0), sets the
    // box and runs its handler. Writes nothing.
    void restore();
    // Writes the list's entry index now.
    void writeList(QComboBox* box);

private:
    struct Check {
        QCheckBox* box;
        std::function<void(bool)> onClick;
    };
    struct List {
        QComboBox* box;
        std::function<void()> onChange;
    };
    QList<Check> m_checks;
    QList<List> m_lists;
    bool m_restoring = false;
};
