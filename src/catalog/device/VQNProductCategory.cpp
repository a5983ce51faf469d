#include "catalog/device/VQNProductCategory.h"

#include "foundation/crypto/VQNRandomDigitManager.h"

#include <QVariant>

QVariantMap VQNProductCategory::cloudForm() const
{
    return {{QStringLiteral("categoryUid"), QVariant::fromValue<qint64>(categoryUid)},
            {QStringLiteral("categoryParentUid"), QVariant::fromValue<qint64>(categoryParentUid)},
            {QStringLiteral("categoryName"), categoryName.isNull() ? QVariant() : QVariant(categoryName)},
            {QStringLiteral("enable"), enable},
            {QStringLiteral("categoryType"), QVariant::fromValue<qint64>(categoryType)}};
}

QJsonObject VQNProductCategory::toJsonObject() const
{
    return {{QStringLiteral("categoryUid"), static_cast<qint64>(categoryUid)},
            {QStringLiteral("categoryParentUid"), static_cast<qint64>(categoryParentUid)},
            {QStringLiteral("categoryName"), categoryName.isNull() ? QJsonValue() : QJsonValue(categoryName)},
            {QStringLiteral("enable"), enable},
            {QStringLiteral("categoryType"), static_cast<qint64>(categoryType)}};
}

QList<std::shared_ptr<VQNProductCategory>> VQNProductCategory::categoriesWithNames(const QStringList& names,
                                                                                   std::int64_t categoryType)
{
    QList<std::shared_ptr<VQNProductCategory>> categories;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto category = std::make_shared<VQNProductCategory>();
        category->categoryUid = VQNRandomDigitManager::randomDigitWithAdditionalDigit(i);
        category->categoryParentUid = 0;
        category->categoryName = names.at(i);
        category->enable = 1;
        category->categoryType = categoryType;
        categories << category;
    }
    return categories;
}
