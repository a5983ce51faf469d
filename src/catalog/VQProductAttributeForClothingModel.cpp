#include "catalog/VQProductAttributeForClothingModel.h"

#include "catalog/VQProductAttributeForClothingDao.h"
#include "catalog/VQProductTagDao.h"
#include "catalog/VQProductTagGroupDao.h"
#include "catalog/VQProductTagMappingDao.h"

#include <QStringList>

std::shared_ptr<VQProductAttributeForClothingModel>
VQProductAttributeForClothingModel::modelWithProductUid(std::int64_t productUid)
{
    auto model = std::make_shared<VQProductAttributeForClothingModel>();
    QStringList seasons;
    QStringList styles;
    QStringList series;
    QStringList materials;
    for (const auto& mapping : VQProductTagMappingDao::findByProductUid(productUid)) {
        const auto tag = VQProductTagDao::findByUid(mapping->productTagUid);
        if (!tag)
            continue;
        const auto group = VQProductTagGroupDao::findByUid(tag->groupUid);
        if (!group)
            continue;
        const QString& name = group->name;
        QStringList* list = nullptr;
        if (name == QStringLiteral("年份"))
            model->year = tag->name;
        else if (name == QStringLiteral("性别"))
            model->gender = tag->name;
        else if (name == QStringLiteral("季节"))
            list = &seasons;
        else if (name == QStringLiteral("款式"))
            list = &styles;
        else if (name == QStringLiteral("系列"))
            list = &series;
        else if (name == QStringLiteral("材质"))
            list = &materials;
        if (list && !tag->name.isNull())
            list->append(tag->name);
    }
    // An empty list joins to a null text; the label wants the empty one.
    const auto joined = [](const QStringList& names) {
        return names.isEmpty() ? QStringLiteral("") : names.join(QLatin1Char(','));
    };
    model->season = joined(seasons);
    model->style = joined(styles);
    model->series = joined(series);
    model->material = joined(materials);
    if (const auto row = VQProductAttributeForClothingDao::findByProductUid(productUid)) {
        model->fabricComposition = row->material;
        model->origin = row->originalPlace;
        model->safetyTechnologyCategory = row->STC;
        model->executiveStandard = row->performStandard;
    }
    return model;
}

QJsonObject VQProductAttributeForClothingModel::toJsonObject() const
{
    return {{QStringLiteral("year"), year},
            {QStringLiteral("gender"), gender},
            {QStringLiteral("season"), season},
            {QStringLiteral("style"), style},
            {QStringLiteral("series"), series},
            {QStringLiteral("material"), material},
            {QStringLiteral("fabricComposition"), fabricComposition},
            {QStringLiteral("origin"), origin},
            {QStringLiteral("safetyTechnologyCategory"), safetyTechnologyCategory},
            {QStringLiteral("executiveStandard"), executiveStandard}};
}
