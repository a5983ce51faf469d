#pragma once

#include <QImage>

// The store logo printed on receipts (user default "StoreLogoKey", PNG bytes).
class VQStoreLogo {
public:
    // Keeps the logo; a null image removes it.
    static void setStoreLogo(const QImage& logo);
    // The kept logo; a null image when none is kept.
    static QImage storeLogo();

    VQStoreLogo() = delete;
};
