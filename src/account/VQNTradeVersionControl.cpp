#include "account/VQNTradeVersionControl.h"

#include "core/database/LocalDataWipe.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/UserDefaults.h"

#include <QVariant>

#include <initializer_list>

namespace vqntradeversioncontrol_detail {

const QString kVersionKey = QStringLiteral("version");

bool oneOf(std::int64_t value, std::initializer_list<std::int64_t> values)
{
    for (const std::int64_t v : values) {
        if (v == value)
            return true;
    }
    return false;
}

bool containsAny(const QString& text, std::initializer_list<const char16_t*> parts)
{
    for (const char16_t* part : parts) {
        if (text.contains(QString::fromUtf16(part)))
            return true;
    }
    return false;
}

} // namespace vqntradeversioncontrol_detail

VQNTradeVersionControl::VQNTradeVersionControl()
    : queue_(platform::DispatchQueue::serial(QStringLiteral("VQNTradeVersionControl")))
    , currVersionType_(storedVersion())
{
}

VQNTradeVersionControl& VQNTradeVersionControl::sharedInstance()
{
    static VQNTradeVersionControl instance;
    return instance;
}

std::int64_t VQNTradeVersionControl::storedVersion()
{
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (!defaults.contains(vqntradeversioncontrol_detail::kVersionKey))
        return kNoVersionType;
    return defaults.integer(vqntradeversioncontrol_detail::kVersionKey);
}

std::int64_t VQNTradeVersionControl::version()
{
    return sharedInstance().currVersionType_.load();
}

void VQNTradeVersionControl::setVersion(std::int64_t versionType)
{
    VQNTradeVersionControl& control = sharedInstance();
    std::lock_guard lock(control.writeMutex_);
    control.currVersionType_.store(versionType);
    control.queue_->async([versionType] {
        platform::UserDefaults::standard().set(vqntradeversioncontrol_detail::kVersionKey,
                                               QVariant(static_cast<qint64>(versionType)));
    });
}

void VQNTradeVersionControl::clearVerison()
{
    VQNTradeVersionControl& control = sharedInstance();
    std::lock_guard lock(control.writeMutex_);
    control.currVersionType_.store(kNoVersionType);
    control.queue_->async([] { platform::UserDefaults::standard().remove(vqntradeversioncontrol_detail::kVersionKey); });
}

void VQNTradeVersionControl::waitForStoredVersion()
{
    sharedInstance().queue_->sync([] {});
}

void VQNTradeVersionControl::reloadForTesting()
{
    VQNTradeVersionControl& control = sharedInstance();
    std::lock_guard lock(control.writeMutex_);
    control.queue_->sync([] {});
    control.currVersionType_.store(storedVersion());
}

QList<VQNSelectVersionModel> VQNTradeVersionControl::selectVersionModels()
{
    struct Entry {
        std::int64_t type;
        const char16_t* title;
        const char16_t* desc;
        const char16_t* image;
    };
    static const Entry entries[] = {
        {0, u"零售行业", u"商超便利，日化，精品，箱包，专卖店，烟酒茶叶等零售行业", u"零售版.png"},
        {1, u"餐饮行业", u"餐厅，咖啡，烘焙，奶茶，酒吧，休闲，会所等餐饮服务性行业", u"餐饮版.png"},
        {2, u"服装鞋帽", u"男装，女装，童装，鞋帽，内衣，箱包等服装饰品行业", u"服装版.png"},
        {4, u"母婴行业", u"奶粉，母婴用品，玩具，童装，游乐场等母婴服务行业", u"母婴版.png"},
        {3, u"生活服务", u"桌游、游乐场、网咖、花艺、干洗店、汽车会所等生活服务行业", u"生活服务.png"},
        {5, u"烘焙行业", u"蛋糕，面包，甜品，馅饼，糕点，面点等烘焙行业", u"烘焙.png"},
        {6, u"美业休闲", u"美妆、美容、美甲、美发、养生SPA、推拿按摩、足浴、医美等美容休闲类行业", u"美业版.png"},
        {10, u"艺培行业", u"琴行，美术，舞蹈，瑜伽等艺术培训类行业", u"琴行版.png"},
    };
    QList<VQNSelectVersionModel> models;
    for (const Entry& entry : entries) {
        VQNSelectVersionModel model;
        model.versionType = entry.type;
        model.versionImageName = QString::fromUtf16(entry.image);
        model.versionTitle = VQInternationalControl::localizedText(QString::fromUtf16(entry.title));
        model.versionDesc = VQInternationalControl::localizedText(QString::fromUtf16(entry.desc));
        models.append(model);
    }
    return models;
}

QList<VQNIndustryVersion> VQNTradeVersionControl::industryVersions()
{
    std::call_once(industryOnce_, [this] {
        for (const VQNSelectVersionModel& model : selectVersionModels()) {
            VQNIndustryVersion entry;
            entry.title = model.versionTitle;
            entry.versionType = model.versionType;
            industryVersions_.append(entry);
        }
    });
    return industryVersions_; // never changed after the first build
}

QList<VQNIndustryVersion> VQNTradeVersionControl::getIndustryVersions()
{
    QList<VQNIndustryVersion> list;
    for (const VQNIndustryVersion& entry : sharedInstance().industryVersions()) {
        if (entry.versionType != kNoVersionType)
            list.append(entry);
    }
    return list;
}

QString VQNTradeVersionControl::getVersionText()
{
    // The number read here is the one every predicate answers from, so the
    // title never lags behind a change still waiting to be stored.
    return getVersionTextWithVersionType(version(), selectVersionModels());
}

QString VQNTradeVersionControl::getVersionTextWithVersionType(std::int64_t versionType,
                                                              const QList<VQNSelectVersionModel>& selectVersionModels)
{
    for (const VQNSelectVersionModel& model : selectVersionModels) {
        if (model.versionType == versionType)
            return model.versionTitle;
    }
    return VQInternationalControl::localizedText(QStringLiteral("无"));
}

std::int64_t VQNTradeVersionControl::transIndustryValueWithTitle(const QString& title)
{
    using vqntradeversioncontrol_detail::containsAny;
    if (containsAny(title, {u"零售", u"数码", u"手机"}))
        return 0;
    if (containsAny(title, {u"餐饮", u"食品"}))
        return 1;
    if (containsAny(title, {u"母婴"}))
        return 4;
    if (containsAny(title, {u"服装", u"鞋帽"}))
        return 2;
    if (containsAny(title, {u"宠物"}))
        return 7;
    if (containsAny(title, {u"烘焙"}))
        return 5;
    if (containsAny(title, {u"美业", u"休闲"}))
        return 6;
    if (containsAny(title, {u"生活服务", u"美容", u"娱乐", u"酒店"}))
        return 3;
    if (containsAny(title, {u"琴行"}))
        return 8;
    if (containsAny(title, {u"批发"}))
        return 9;
    if (containsAny(title, {u"艺培"}))
        return 10;
    return 1;
}

bool VQNTradeVersionControl::isDiningVersionDisplayType()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {1, 3, 5, 6, 10});
}

bool VQNTradeVersionControl::isRetailVersionDisplayType()
{
    return !isDiningVersionDisplayType();
}

bool VQNTradeVersionControl::isRetailVersion()
{
    return version() == 0;
}

bool VQNTradeVersionControl::isRepastVersion()
{
    return version() == 1;
}

bool VQNTradeVersionControl::isClothingVersion()
{
    return version() == 2;
}

bool VQNTradeVersionControl::isMaternalChildVersion()
{
    return version() == 4;
}

bool VQNTradeVersionControl::isBakingVersion()
{
    return version() == 5;
}

bool VQNTradeVersionControl::isBeautyVersion()
{
    return version() == 6;
}

bool VQNTradeVersionControl::isWhosesaleVersion()
{
    return version() == 9;
}

bool VQNTradeVersionControl::isArtTrainVersion()
{
    return version() == 10;
}

bool VQNTradeVersionControl::isLifeServicesOrBeautyVersion()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {3, 6, 10});
}

bool VQNTradeVersionControl::isLifeServicesOrBeautyVersionOrMaternalChildVersion()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {3, 4, 6, 10});
}

bool VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {6, 10});
}

bool VQNTradeVersionControl::isNoArtTrainVersionAndBeautyVersion()
{
    return !isArtTrainVersionOrBeautyVersion();
}

bool VQNTradeVersionControl::isMaternalChildVersionOrClothingVersion()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {2, 4});
}

bool VQNTradeVersionControl::isClothingVersionOrRetailVersionOrMaternalChildVersion()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {0, 2, 4});
}

bool VQNTradeVersionControl::isDisplayArticleNumberVersion()
{
    return vqntradeversioncontrol_detail::oneOf(version(), {0, 2, 3, 4, 6, 9, 10});
}

bool VQNTradeVersionControl::isVersionForReservationAutoReceive()
{
    return isRepastVersion();
}

// Registered at start: the log-off wipe's step that forgets the edition (no
// table of its own).
namespace vqntradeversioncontrol_registration {
const localdatawipe::StepRegistration wipeStep(LocalDataWipeStep::VQNTradeVersionControl, {}, [](DBConnection&) {
    VQNTradeVersionControl::clearVerison();
    return true;
});
} // namespace vqntradeversioncontrol_registration
