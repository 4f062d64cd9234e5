/*
 * Hands each call to the application's clipboard, so the QGuiApplication must exist first.
 */
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui {

void Clipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString Clipboard::text() { return QGuiApplication::clipboard()->text(); }

void Clipboard::clear() { QGuiApplication::clipboard()->clear(); }

}
