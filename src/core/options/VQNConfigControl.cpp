#include "core/options/VQNConfigControl.h"

#include "core/options/VQUserDefaults.h"
#include "foundation/images/ColorHelpers.h"

#include <QVariantMap>

#include <algorithm>

VQNConfigControl& VQNConfigControl::sharedInstance()
{
    static VQNConfigControl control;
    return control;
}

QColor VQNConfigControl::mainColor()
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    if (!self.mainColor_) {
        const QVariant stored = VQUserDefaults::objectForKey(QString::fromLatin1(MainInterfaceBackgroundColorNotification));
        if (stored.isValid() && !stored.isNull()) {
            const QVariantMap components = stored.toMap();
            auto component = [&](const char* name) {
                return static_cast<float>(std::clamp(components.value(QString::fromLatin1(name)).toDouble(), 0.0, 1.0));
            };
            self.mainColor_ = QColor::fromRgbF(component("red"), component("green"), component("blue"), component("alpha"));
        } else {
            self.mainColor_ = foundation::colorWithHexString(QStringLiteral("#ff5555"), 1);
        }
    }
    return *self.mainColor_;
}

void VQNConfigControl::setMainColor(const QColor& color)
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    self.mainColor_ = color;
    const QColor rgb = color.toRgb();
    const QVariantMap components{
        {QStringLiteral("red"), rgb.redF()},
        {QStringLiteral("green"), rgb.greenF()},
        {QStringLiteral("blue"), rgb.blueF()},
        {QStringLiteral("alpha"), rgb.alphaF()},
    };
    VQUserDefaults::setObject(components, QString::fromLatin1(MainInterfaceBackgroundColorNotification), true);
}

void VQNConfigControl::resetForTesting()
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    self.mainColor_.reset();
}
