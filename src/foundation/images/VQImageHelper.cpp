#include "foundation/images/VQImageHelper.h"

#include <QFile>

QImage VQImageHelper::loadImage(const QString& name)
{
    // A bare file name only: the name never reaches outside the images folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String("..") || name == QLatin1String("."))
        return QImage();
    // Exactly that file: the image reader alone would also try the name with
    // every known extension added.
    const QString path = QStringLiteral(":/images/") + name;
    if (!QFile::exists(path))
        return QImage();
    return QImage(path);
}
