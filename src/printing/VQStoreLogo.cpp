#include "printing/VQStoreLogo.h"

#include "platform/foundation/UserDefaults.h"

#include <QBuffer>
#include <QByteArray>

namespace vqstorelogo_detail {
const QString kKey = QStringLiteral("StoreLogoKey");
} // namespace vqstorelogo_detail

void VQStoreLogo::setStoreLogo(const QImage& logo)
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (logo.isNull()) {
        defaults.remove(vqstorelogo_detail::kKey);
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    defaults.set(vqstorelogo_detail::kKey, bytes);
}

QImage VQStoreLogo::storeLogo()
{
    QImage logo;
    logo.loadFromData(platform::UserDefaults::standard().data(vqstorelogo_detail::kKey), "PNG");
    return logo;
}
