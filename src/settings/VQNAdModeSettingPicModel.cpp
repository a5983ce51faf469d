#include "settings/VQNAdModeSettingPicModel.h"

#include "platform/foundation/Folders.h"
#include "platform/foundation/UserDefaults.h"

VQNAdModeSettingPicModel VQNAdModeSettingPicModel::getModelFromDB()
{
    return fromDictionary(platform::UserDefaults::standard().dictionary(QString::fromLatin1(UserDefaultsKey)));
}

QStringList VQNAdModeSettingPicModel::returnWholeURL()
{
    const QString folder = platform::Folders::home() + QStringLiteral("/Documents/ad_data/image/");
    QStringList paths;
    for (const QString& name : getModelFromDB().picList)
        paths.append(folder + name);
    return paths;
}

VQNAdModeSettingPicModel VQNAdModeSettingPicModel::fromDictionary(const QVariantMap& dictionary)
{
    VQNAdModeSettingPicModel model;
    model.waitTime = dictionary.value(QStringLiteral("waitTime")).toLongLong();
    model.switchTime = dictionary.value(QStringLiteral("switchTime")).toLongLong();
    model.picList = dictionary.value(QStringLiteral("picList")).toStringList();
    return model;
}

QVariantMap VQNAdModeSettingPicModel::toDictionary() const
{
    return {
        {QStringLiteral("waitTime"), QVariant::fromValue<qlonglong>(waitTime)},
        {QStringLiteral("switchTime"), QVariant::fromValue<qlonglong>(switchTime)},
        {QStringLiteral("picList"), picList},
    };
}
