#include "foundation/text/VQInternationalControl.h"

#include "foundation/text/VQLocalization.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"

namespace vqinternationalcontrol_detail {

const char* const kDefaultLanguage = "zh-Hans";

QString storedLanguage()
{
    return platform::UserDefaults::standard().string(QStringLiteral("userLanguage"));
}

void storeLanguage(const QString& language)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(QStringLiteral("userLanguage"), language);
    defaults.synchronize();
}

} // namespace vqinternationalcontrol_detail

using namespace vqinternationalcontrol_detail;

VQInternationalControl& VQInternationalControl::sharedInstance()
{
    static VQInternationalControl instance;
    return instance;
}

std::shared_ptr<const VQLanguageBundle> VQInternationalControl::bundle()
{
    return sharedInstance().instanceBundle();
}

std::shared_ptr<const VQLanguageBundle> VQInternationalControl::instanceBundle() const
{
    std::lock_guard lock(mutex_);
    return bundle_;
}

void VQInternationalControl::setBundle(std::shared_ptr<const VQLanguageBundle> bundle)
{
    std::lock_guard lock(mutex_);
    bundle_ = std::move(bundle);
}

QString VQInternationalControl::localizedText(const QString& text)
{
    const QVariant local = platform::UserDefaults::standard().object(QStringLiteral("vq_local_language"));
    std::shared_ptr<const VQLanguageBundle> table;
    if (local.typeId() == QMetaType::QString && local.toString() == QLatin1String("1"))
        table = bundle();
    else
        table = VQLanguageBundle::bundleForLanguage(QString::fromLatin1(kDefaultLanguage));
    // Without a table the text itself is shown rather than an empty label.
    return table ? table->localizedString(text, text) : text;
}

void VQInternationalControl::initUserLanguage()
{
    QString language = storedLanguage();
    if (language.isEmpty()) {
        language = QString::fromLatin1(kDefaultLanguage);
        storeLanguage(language);
    }
    auto found = VQLanguageBundle::bundleForLanguage(language);
    if (!found)
        found = VQLanguageBundle::bundleForLanguage(QString::fromLatin1(kDefaultLanguage));
    sharedInstance().setBundle(std::move(found));
}

QString VQInternationalControl::userLanguage()
{
    const QString stored = storedLanguage();
    if (!stored.isEmpty())
        return stored;
    const QString language = VQLocalization::getCurrentLanguage() == QLatin1String("en")
        ? QStringLiteral("en")
        : QString::fromLatin1(kDefaultLanguage);
    storeLanguage(language);
    return language;
}

void VQInternationalControl::setUserlanguage(const QString& language)
{
    sharedInstance().setBundle(VQLanguageBundle::bundleForLanguage(language));
    storeLanguage(language);
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(ChangeLanguageNotification));
}

QString VQInternationalControl::userLanguageText()
{
    return userLanguage() == QLatin1String("en") ? QStringLiteral("EN") : QStringLiteral("中文");
}

bool VQInternationalControl::isOverseasEdition()
{
    return !VQLocalization::getCurrentLanguage().contains(QLatin1String("zh-Hans"));
}

void VQInternationalControl::resetForTesting()
{
    sharedInstance().setBundle(nullptr);
}
