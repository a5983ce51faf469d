#pragma once

#include <QImage>
#include <QString>

// The store logo printed by the logo marker: the picture kept in the user
// defaults under "StoreLogoKey", held in memory once read.
class VQStoreLogo {
public:
    // Null when no logo is stored.
    static QImage getStoreLogo();
    // Stores (or, with a null image, removes) the logo and drops what the
    // printers had rendered from the old one.
    static void setStoreLogo(const QImage& logo);

    static inline const QString StoreLogoKey = QStringLiteral("StoreLogoKey");

    VQStoreLogo() = delete;
};
