#pragma once

#include "api/VQAccountAPIParameters.h"

#include <QDateTime>

// Request records used by the tests.
class VQTestItem : public VQParameters {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
public:
    VQ_PARAMETERS_RECORD
    QString code;

    static VQParametersPtr make(const QString& code)
    {
        auto item = std::make_shared<VQTestItem>();
        item->code = code;
        return item;
    }
};

class VQTestQuery : public VQAccountAPIParameters {
    Q_GADGET
    Q_PROPERTY(QString keyword MEMBER keyword)
    Q_PROPERTY(int page MEMBER page)
    Q_PROPERTY(QDateTime since MEMBER since)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(VQParametersPtr item MEMBER item)
public:
    VQ_PARAMETERS_RECORD
    QString keyword;
    int page = 0;
    QDateTime since;
    QVariantList items;
    VQParametersPtr item;

    // A query must name what it looks for.
    void inReview(VQReview& review) override
    {
        if (keyword.isEmpty()) {
            review.success = false;
            review.errorMessage = QStringLiteral("请输入关键字");
            review.outputExtraData = review.inputExtraData();
        }
    }

protected:
    VQParametersPtr recordForProperty(const QString& name) const override
    {
        return name == QLatin1String("item") ? std::make_shared<VQTestItem>() : nullptr;
    }
};
