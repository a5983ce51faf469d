#pragma once

#include <QImage>
#include <QString>

// Pictures that ship with the application.
class VQImageHelper {
public:
    // The picture of the resource file of that exact name (extension included)
    // among the application's images (the Qt resource folder ":/images"),
    // read anew on every call; null when there is no such readable file.
    static QImage loadImage(const QString& name);
};
