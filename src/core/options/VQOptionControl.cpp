#include "core/options/VQOptionControl.h"

#include "core/options/VQUserDefaults.h"
#include "foundation/text/VQInternationalControl.h"

#include <QStringList>

namespace vqoptioncontrol_detail {

const QStringList& imageContentModeNames()
{
    static const QStringList names{QStringLiteral("自适应"), QStringLiteral("等比例缩放")};
    return names;
}

const QStringList& cellDisplayTypeNames()
{
    static const QStringList names{QStringLiteral("无图"), QStringLiteral("小图"), QStringLiteral("大图"),
                                   QStringLiteral("沉浸式")};
    return names;
}

std::int64_t read(std::optional<std::int64_t>& copy, const char* key, std::int64_t fallback)
{
    if (!copy) {
        const QVariant stored = VQUserDefaults::objectForKey(QString::fromLatin1(key));
        copy = stored.isValid() && !stored.isNull() ? stored.toLongLong() : fallback;
    }
    return *copy;
}

QString nameOf(std::int64_t value, const QStringList& names)
{
    const qsizetype index = value >= 0 && value < names.size() ? static_cast<qsizetype>(value) : 0;
    return VQInternationalControl::localizedText(names.at(index));
}

void setWithName(std::optional<std::int64_t>& copy, const char* key, std::int64_t fallback, const QString& name,
                 const QStringList& names)
{
    std::int64_t value = read(copy, key, fallback);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (VQInternationalControl::localizedText(names.at(i)) == name) {
            value = i;
            break;
        }
    }
    copy = value;
    VQUserDefaults::setObject(QVariant::fromValue<qlonglong>(value), QString::fromLatin1(key), false);
}

} // namespace vqoptioncontrol_detail

VQOptionControl& VQOptionControl::sharedInstance()
{
    static VQOptionControl control;
    return control;
}

std::int64_t VQOptionControl::productImageContentMode()
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    return vqoptioncontrol_detail::read(self.productImageContentMode_, ProductImageContentModeKey, 0);
}

QString VQOptionControl::nameForProductImageContentMode()
{
    return vqoptioncontrol_detail::nameOf(productImageContentMode(), vqoptioncontrol_detail::imageContentModeNames());
}

void VQOptionControl::setProductImageContentModeWithName(const QString& name)
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    vqoptioncontrol_detail::setWithName(self.productImageContentMode_, ProductImageContentModeKey, 0, name,
                                        vqoptioncontrol_detail::imageContentModeNames());
}

std::int64_t VQOptionControl::productCellDisplayType()
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    return vqoptioncontrol_detail::read(self.productCellDisplayType_, ProductCellDisplayTypeKey, 1);
}

QString VQOptionControl::nameForProductCellDisplayType()
{
    return vqoptioncontrol_detail::nameOf(productCellDisplayType(), vqoptioncontrol_detail::cellDisplayTypeNames());
}

void VQOptionControl::setProductCellDisplayTypeWithName(const QString& name)
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    vqoptioncontrol_detail::setWithName(self.productCellDisplayType_, ProductCellDisplayTypeKey, 1, name,
                                        vqoptioncontrol_detail::cellDisplayTypeNames());
}

void VQOptionControl::resetForTesting()
{
    auto& self = sharedInstance();
    std::lock_guard lock(self.mutex_);
    self.productImageContentMode_.reset();
    self.productCellDisplayType_.reset();
}
