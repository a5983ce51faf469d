#include "printing/VQStoreLogo.h"

#include "platform/foundation/UserDefaults.h"
#include "printing/VQNPhotoManager.h"

#include <QBuffer>

#include <mutex>

namespace {

std::mutex logoMutex;
QImage cachedLogo;

} // namespace

QImage VQStoreLogo::getStoreLogo()
{
    std::lock_guard lock(logoMutex);
    if (cachedLogo.isNull()) {
        const QByteArray data = platform::UserDefaults::standard().data(StoreLogoKey);
        if (!data.isEmpty())
            cachedLogo = QImage::fromData(data);
    }
    return cachedLogo;
}

void VQStoreLogo::setStoreLogo(const QImage& logo)
{
    {
        std::lock_guard lock(logoMutex);
        cachedLogo = QImage();
        if (logo.isNull()) {
            platform::UserDefaults::standard().remove(StoreLogoKey);
        } else {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            logo.save(&buffer, "PNG");
            platform::UserDefaults::standard().set(StoreLogoKey, png);
        }
    }
    VQNPhotoManager::sharedInstance().clearPrintImageDataCacheByByPrintImageType(6);
}
