#pragma once
// The image list: icons by key or by 1-based index, in the order they were added.

#include <QIcon>
#include <QList>
#include <QString>

namespace ui {

class ImageList {
public:
    // Adds an icon; a key already present is replaced in place.
    void add(const QString& key, const QIcon& icon);
    QIcon icon(const QString& key) const; // null icon when unknown (keys without case)
    QIcon icon(int index) const; // 1-based, as list images are numbered
    int indexOf(const QString& key) const; // 1-based, 0 when unknown
    int count() const { return int(m_images.size()); }
    void clear() { m_images.clear(); }

private:
    QList<QPair<QString, QIcon>> m_images;
};

}
