#pragma once
// Dresses an entry form when it loads: the common colours, the "Segoui" font and flat
// input fields with their focus colours, and the form stretched from the screen it was
// laid out for to the actual screen. Controls placed by a layout keep their place (the
// layout follows the form); controls placed by hand are moved and sized by the ratios.
#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QWidget;

// The system's two shared colours (0x00BBGGRR).
inline constexpr quint32 lngFormBackColor = 0xE1E1E1; // RGB 225, 225, 225
inline constexpr quint32 lngButtonBackColor = 0x1126B9; // RGB 185, 38, 17

// 0 640×480, 1 800×600, 2 1024×768, 3 1280×1024, 4 1600×1200, 5 the custom size.
// An unknown code or a custom size of 0 scales by 1.
void ScaleFormToScreen(int DesignCode, QWidget* form, double CustomWidth = 0, double CustomHeight = 0,
    bool GraphicalButtons = true, const QString& FontsToKeep = {});

namespace shaper {
// Shared steps of the two dressers.
void setBackColor(QWidget* w, quint32 colour);
void dressInputControl(QWidget* w, quint32 focusBackColor);
bool isInputControl(const QWidget* w);
void setCommonFont(QWidget* w, const QString& fontsToKeep);
// The control's font at `points` × ratio (its size before any control of the form was scaled).
void scaleFontSize(QWidget* w, double points, double ratio);
void scalePikroList(QWidget* w, double vertical, double horizontal, double columns);
void dressButtonsAndChecks(QWidget* w, bool graphicalButtons, bool colourFrames);
bool placedByHand(const QWidget* w);
// Direct controls of the form and of its plain containers; the inner parts of Nedo, Pikro
// and the grid belong to those controls.
void collectControls(QWidget* parent, QList<QWidget*>& out);
// A form laid out by a layout that needs more room than `room` gets smaller text, in steps, until
// it fits or its text reaches the smallest readable size; then its rows close up, and last its
// grids give up width (their columns scroll). Gives the size the form then needs.
QSize fitTextToRoom(QWidget* form, const QSize& room);
// The room a form hosted in the work area's frame has there; invalid when it is not hosted.
QSize roomInWorkArea(const QWidget* form);
}
