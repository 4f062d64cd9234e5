/*
 * Keeps icons in a plain list searched from the front, handing out indices from 1 so that 0 can
 * mean unknown.
 */
#include "platform/ui/ImageList.h"

namespace ui {

void ImageList::add(const QString& key, const QIcon& icon)
{
    const int index = indexOf(key);
    if (index > 0)
        m_images[index - 1].second = icon;
    else
        m_images.append({ key, icon });
}

QIcon ImageList::icon(const QString& key) const { return icon(indexOf(key)); }

// The 0 of an unknown key fails the range test and gives a null icon.
QIcon ImageList::icon(int index) const
{
    return index >= 1 && index <= count() ? m_images.at(index - 1).second : QIcon();
}

int ImageList::indexOf(const QString& key) const
{
    for (int i = 0; i < m_images.size(); ++i)
        if (m_images.at(i).first.compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

}
