#include "foundation/text/VQLocalization.h"

#include "platform/foundation/UserDefaults.h"

#include <QLocale>

namespace vqlocalization_detail {

// Language, script (for Chinese, where it tells the two writings apart) and region.
QString tagOf(const QLocale& locale)
{
    QString tag = QLocale::languageToCode(locale.language());
    if (locale.language() == QLocale::Chinese) {
        const QLocale::Script script = locale.script() == QLocale::AnyScript
            ? (locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong
                       || locale.territory() == QLocale::Macao
                   ? QLocale::TraditionalHanScript
                   : QLocale::SimplifiedHanScript)
            : locale.script();
        tag += QLatin1Char('-') + QLocale::scriptToCode(script);
    }
    if (locale.territory() != QLocale::AnyTerritory)
        tag += QLatin1Char('-') + QLocale::territoryToCode(locale.territory());
    return tag;
}

} // namespace vqlocalization_detail

QStringList VQLocalization::preferredLanguages()
{
    const QStringList stored = platform::UserDefaults::standard().stringArray(QStringLiteral("AppleLanguages"));
    if (!stored.isEmpty())
        return stored;
    return {vqlocalization_detail::tagOf(QLocale::system())};
}

QString VQLocalization::getCurrentLanguage()
{
    return preferredLanguages().value(0);
}

bool VQLocalization::isChineseLanguage()
{
    return getCurrentLanguage().startsWith(QLatin1String("zh-"));
}
