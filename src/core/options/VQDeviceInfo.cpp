#include "core/options/VQDeviceInfo.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Keychain.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUuid>

namespace vqdeviceinfo_detail {

const char* const kDeviceNumberKey = "DeviceNumber";
// The platform's generic name of this kind of device.
const char* const kSystemModel = "PC";

} // namespace vqdeviceinfo_detail

VQDeviceInfo::VQDeviceInfo()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("DeviceInfo")))
{
}

VQDeviceInfo& VQDeviceInfo::sharedInstance()
{
    static VQDeviceInfo instance;
    return instance;
}

QString VQDeviceInfo::deviceNumber()
{
    return sharedInstance().instanceDeviceNumber();
}

QString VQDeviceInfo::systemModel()
{
    return sharedInstance().instanceSystemModel();
}

QString VQDeviceInfo::makeDeviceIdentifier()
{
    const QByteArray uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(uuid, QCryptographicHash::Md5).toHex());
    const quint32 random = QRandomGenerator::system()->generate();
    return digest + QStringLiteral("%1").arg(random, 8, 16, QLatin1Char('0'));
}

QString VQDeviceInfo::instanceDeviceNumber()
{
    QString number;
    queue_->sync([&] {
        if (deviceNumber_.isNull()) {
            const QString key = QString::fromLatin1(vqdeviceinfo_detail::kDeviceNumberKey);
            std::optional<QString> stored = platform::Keychain::getString(key);
            if (stored && !stored->isEmpty()) {
                deviceNumber_ = *stored;
            } else {
                deviceNumber_ = makeDeviceIdentifier();
                platform::Keychain::setString(key, deviceNumber_); // a failed write still leaves a number for this run
            }
        }
        number = deviceNumber_;
    });
    return number;
}

QString VQDeviceInfo::instanceSystemModel()
{
    QString model;
    queue_->sync([&] {
        if (systemModel_.isNull())
            systemModel_ = QString::fromLatin1(vqdeviceinfo_detail::kSystemModel);
        model = systemModel_;
    });
    return model;
}

void VQDeviceInfo::resetForTesting()
{
    VQDeviceInfo& self = sharedInstance();
    self.queue_->sync([&] {
        self.deviceNumber_ = QString();
        self.systemModel_ = QString();
    });
}
