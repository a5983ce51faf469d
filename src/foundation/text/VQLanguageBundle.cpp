#include "foundation/text/VQLanguageBundle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <mutex>

// Resources of a static library are registered by hand.
static void initLanguageResources()
{
    Q_INIT_RESOURCE(i18n);
}

namespace vqlanguagebundle_detail {

std::mutex mutex;
QMap<QString, std::shared_ptr<const VQLanguageBundle>> loaded;

std::shared_ptr<const VQLanguageBundle> load(const QString& language)
{
    // The language names a resource folder: only plain language tags.
    static const QRegularExpression tag(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!tag.match(language).hasMatch())
        return nullptr;
    QFile file(QStringLiteral(":/i18n/%1.lproj/Localizable.json").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QHash<QString, QString> table;
    table.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        table.insert(it.key(), it.value().toString());
    return std::make_shared<const VQLanguageBundle>(language, std::move(table));
}

} // namespace vqlanguagebundle_detail

VQLanguageBundle::VQLanguageBundle(QString language, QHash<QString, QString> table)
    : language_(std::move(language))
    , table_(std::move(table))
{
}

std::shared_ptr<const VQLanguageBundle> VQLanguageBundle::bundleForLanguage(const QString& language)
{
    static std::once_flag resources;
    std::call_once(resources, initLanguageResources);
    std::lock_guard lock(vqlanguagebundle_detail::mutex);
    auto it = vqlanguagebundle_detail::loaded.constFind(language);
    if (it != vqlanguagebundle_detail::loaded.constEnd())
        return it.value();
    auto bundle = vqlanguagebundle_detail::load(language);
    if (bundle)
        vqlanguagebundle_detail::loaded.insert(language, bundle);
    return bundle;
}

QString VQLanguageBundle::localizedString(const QString& key, const QString& defaultValue) const
{
    auto it = table_.constFind(key);
    return it == table_.constEnd() ? defaultValue : it.value();
}
