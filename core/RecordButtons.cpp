/*
 * Gives each window that pages through records one common set of command buttons, built by a
 * single call that fills the public pointers.
 */
#include "core/RecordButtons.h"

#include "core/FormControls.h"

#include <QPushButton>

// The pointers stay null until this has run, so the window must call it before it lays out or
// connects a button.
void RecordButtons::buildRecordButtons(QWidget* window)
{
    auto button = [window](const char* name, const char* caption, const char* tip) {
        return NamedButton(window, QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(tip));
    };
    // The access keys after "&" are all different: Filter takes T because First has F, and Next
    // takes X.
    cmdSave = button("cmdSave", "&Save", "Adds New Record");
    cmdModify = button("cmdModify", "&Modify", "Modifies Existing and Searched Record");
    cmdDelete = button("cmdDelete", "&Delete", "Deletes Existing and Searched Record");
    cmdFilter = button("cmdFilter", "Fil&ter...", "Shortens Record List to Specified Criteria");
    cmdClear = button("cmdClear", "&Clear", "Clears All Fields on Screen so that You Can Enter New Data");
    cmdReturn = button("cmdReturn", "&Return", "Closes This Screen");
    cmdFirst = button("cmdFirst", "&First", "Displays First Record");
    cmdNext = button("cmdNext", "Ne&xt", "Displays Next Record");
    cmdPrevious = button("cmdPrevious", "Pre&vious", "Displays Previous Record");
    cmdLast = button("cmdLast", "&Last", "Displays Last Record");
    cmdFindKeyFieldOfMaster = button("cmdFindKeyFieldOfMaster", "F&ind...", "Cntrl+F");
}
