#include "account/VQNIndustryVersionControl.h"

#include "account/VQNTradeVersionControl.h"
#include "core/options/VQOptionControl.h"

namespace vqnindustryversioncontrol_detail {

QString imageName(std::int64_t versionType, const char* size, bool isCombo)
{
    QString family;
    switch (versionType) {
    case 1: family = QStringLiteral("repast"); break;
    case 2: family = QStringLiteral("clothing"); break;
    case 4: family = QStringLiteral("maternalChild"); break;
    case 5: family = QStringLiteral("baking"); break;
    case 7: family = QStringLiteral("pet"); break;
    case 6: return QStringLiteral("n_null-default-pic");
    default: family = QStringLiteral("national"); break;
    }
    return QStringLiteral("n_default_%1_product_%2_photo_%3")
        .arg(family, QLatin1String(size), isCombo ? QStringLiteral("combo") : QStringLiteral("single"));
}

} // namespace vqnindustryversioncontrol_detail

QString VQNIndustryVersionControl::getProductDefaultImageNameWithIscombo(bool isCombo)
{
    const std::int64_t versionType = VQNTradeVersionControl::version();
    switch (VQOptionControl::productCellDisplayType()) {
    case 2: return getDefaultLargeImageWithVersionType(versionType, isCombo);
    case 3: return getDefaultImmerseImageWithVersionType(versionType, isCombo);
    default: return getDefaultSmallImageWithVersionType(versionType, isCombo);
    }
}

QString VQNIndustryVersionControl::getDefaultSmallImageWithVersionType(std::int64_t versionType, bool isCombo)
{
    return vqnindustryversioncontrol_detail::imageName(versionType, "small", isCombo);
}

QString VQNIndustryVersionControl::getDefaultLargeImageWithVersionType(std::int64_t versionType, bool isCombo)
{
    return vqnindustryversioncontrol_detail::imageName(versionType, "large", isCombo);
}

QString VQNIndustryVersionControl::getDefaultImmerseImageWithVersionType(std::int64_t versionType, bool isCombo)
{
    return vqnindustryversioncontrol_detail::imageName(versionType, "Immerse", isCombo);
}
