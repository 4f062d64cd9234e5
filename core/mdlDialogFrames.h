#pragma once
// Floating dialog frames: a frame holding its input controls over a dressed label panel.
// Label 0 of the dialog's label array exists on the frame; MakeDialogOfLabel adds the
// raised edges (elements 1–4), the caption strip (5) and, for a transparent face, a
// shadow (6), each named "<label 0's name>(<index>)". Geometry is kept in twips in the
// label's "Left"/"Top"/"Width"/"Height" properties and applied in pixels; colours are VB
// colour numbers in "BackColor"/"ForeColor"; "BackStyle" 0 marks a transparent label.
// The dressed labels carry the property kPanelProperty: their text keeps the size the dressing
// gave it (a window made to fit a small work area leaves it alone), as their sizes rest on it.
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

inline constexpr char kPanelProperty[] = "dialogPanel";
// The point size a control's text had before its form was scaled to the screen.
inline constexpr char kDesignPointsProperty[] = "designPointSize";

class QFrame;
class QLabel;
class QWidget;

// Twips geometry of a control, as the properties hold it (the pixel geometry when unset).
QRect twipsGeometry(const QWidget* w);
void setTwipsGeometry(QWidget* w, const QRect& twips);

// Puts label 0 at 32, 32 twips and sizes the frame to it, 64 twips larger each way.
void FitFrameToDialogLabel(QList<QLabel*>& lblArray, QWidget* frameDialog);

// Builds the panel in shades of the base colour (each component 69 to 255) with an
// optional caption strip. Failures are shown in a box and the caller goes on.
void MakeDialogOfLabel(QList<QLabel*>& lblArray, const QString& strCaption, int intRed, int intGreen, int intBlue,
    quint32 lngCaptionBackColor, quint32 lngCaptionForeColor);

// The panel follows its frame's size after the frame was sized again (its text made larger or
// smaller): label 0 at 32, 32 twips, 64 twips smaller each way, the edges and strip round it.
void FitDialogOfLabelToFrame(QList<QLabel*>& lblArray, QWidget* frameDialog);

// Lets the user drag the frame by any of its labels, anywhere, beyond its parent's edges too.
// The drag follows mouse events with the mouse grabbed; no loop of its own.
class DialogFrameDragger : public QObject {
public:
    DialogFrameDragger(const QList<QLabel*>& labels, QWidget* frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_frame;
    QWidget* m_grabbed = nullptr;
    QPoint m_pressGlobal;
    QPoint m_frameStart;
};

// Installs a dragger owned by the frame.
void MakeDialogDraggable(const QList<QLabel*>& lblArray, QWidget* frameDialog);

// A frame whose controls its own layout places, dressed as a floating dialog round them: label 0
// (on the frame, outside the layout) becomes the face, the layout keeps room above the controls for
// the caption strip, FitFrameToDialogLabel and MakeDialogOfLabel dress it, the labels lie under
// the controls, and the labels drag the frame where `draggable`. Dressed once: the frame keeps the
// size it has then, unless its form sizes it again and FitDialogOfLabelToFrame follows.
void DressLaidOutDialog(QList<QLabel*>& lblArray, QFrame* frameDialog, const QString& strCaption, int intRed,
    int intGreen, int intBlue, quint32 lngCaptionBackColor, quint32 lngCaptionForeColor, bool draggable = true);
