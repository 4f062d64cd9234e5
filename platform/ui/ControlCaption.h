#pragma once
// The name a message gives a control: what the clerk reads beside it, never its internal name.
// Its Tag (the caption a form gives a box for its messages), else the caption of the label that
// names it (the label whose buddy it is, else the label its layout puts just before it), without
// its access key, a leading access character, a trailing required mark or leader dots ("&1 Start
// Date....." reads "Start Date"). Empty when the control has none of them.

#include <QString>

class QWidget;

namespace ui {

QString controlCaption(const QWidget* control);

// A label's caption as a message names its control.
QString plainCaption(const QString& labelText);

}
