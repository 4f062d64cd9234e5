#include "platform/runtime/FilePermissions.h"

#include <QFileInfo>

namespace vb {

QFileDevice::Permissions dataFilePermissions(const QString& folder)
{
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions f = QFileInfo(folder).permissions();
    if (f & QFileDevice::WriteGroup)
        p |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    if (f & QFileDevice::WriteOther)
        p |= QFileDevice::ReadOther | QFileDevice::WriteOther;
    return p;
}

bool restrictDataFile(const QString& path)
{
    return QFile::setPermissions(path, dataFilePermissions(QFileInfo(path).absolutePath()));
}

bool restrictDataFile(QFileDevice& file, const QString& finalPath)
{
    return file.setPermissions(dataFilePermissions(QFileInfo(finalPath).absolutePath()));
}

}
