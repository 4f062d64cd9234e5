#pragma once
// Dresses a report view when it loads: every control a little larger (a fifth), font size
// 10 in "Segoui", flat input fields with their focus colours and the common colours.
#include <QString>

class QWidget;
namespace ui {
class ImageList;
}

void EnlargeFormControls(QWidget* form, bool GraphicalButtons = true);

// The list window's twin: the same enlargement and font, no colours or borders changed; with
// PictureButtons every command button shows the image list's picture under ImageKey.
void EnlargeFormControlsWithPictures(
    QWidget* form, bool PictureButtons, const ui::ImageList& Images, const QString& ImageKey);

// The program's own pictures ("cmd": the command-button picture), drawn, not loaded.
const ui::ImageList& ProgramImages();
