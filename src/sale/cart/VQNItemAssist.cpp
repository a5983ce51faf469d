#include "sale/cart/VQNItemAssist.h"

#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "staff/VQGuiderDao.h"

#include <QJsonValue>
#include <QLocale>

namespace {

using Attribute = VQNItemAssist::Attribute;

QString caption()
{
    return VQInternationalControl::localizedText(QStringLiteral("备注"));
}

// A surcharge stored as a number keeps its shortest text.
QString priceText(const QJsonValue& price)
{
    if (price.isDouble())
        return QString::number(price.toDouble(), 'g', QLocale::FloatingPointShortest);
    return price.toString();
}

QList<Attribute> attributesOf(const QList<QJsonObject>& entries)
{
    QList<Attribute> result;
    for (const QJsonObject& entry : entries)
        result.append({entry.value(QStringLiteral("name")).toString(), priceText(entry.value(QStringLiteral("price")))});
    return result;
}

QString attributeList(const QList<Attribute>& attributes, QChar separator)
{
    QString text(QLatin1String(""));
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        text += attributes.at(i).first;
        if (attributes.at(i).second != QLatin1String("0"))
            text += QStringLiteral("(+%1)").arg(attributes.at(i).second);
        if (i + 1 < attributes.size())
            text += separator;
    }
    return text;
}

QString withoutCaption(QString text)
{
    const QString prefix = caption() + QStringLiteral(": ");
    text.remove(prefix);
    return text;
}

} // namespace

QString VQNItemAssist::remarkText(const QString& remarks, const QList<Attribute>& attributes)
{
    const QString list = attributeList(attributes, QLatin1Char(','));
    QString text = list.isEmpty() ? QString(QLatin1String("")) : caption() + QStringLiteral(": ") + list;
    if (!remarks.isEmpty()) {
        if (list.isEmpty())
            text = caption() + QStringLiteral(": ") + remarks;
        else
            text += QLatin1Char(',') + remarks;
    }
    return text;
}

QString VQNItemAssist::getRemarkStringFromItem(const VQItem& item)
{
    return remarkText(item.remark, attributesOf(item.existingRemark));
}

QString VQNItemAssist::getRemarkStringFromItemWrap(const VQItem& item)
{
    QString text = attributeList(attributesOf(item.existingRemark), QLatin1Char('\n'));
    if (!item.remark.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += item.remark;
    }
    return text;
}

QString VQNItemAssist::getRemarkStringWithoutTitleFromItem(const VQItem& item)
{
    return withoutCaption(getRemarkStringFromItem(item));
}

QString VQNItemAssist::getRemarkStringWithoutTitleFromItemWrap(const VQItem& item)
{
    return withoutCaption(getRemarkStringFromItemWrap(item));
}

QString VQNItemAssist::getRemarkStringFromRemarks(const QString& remarks, const QList<QJsonObject>& selectedRemarks)
{
    return remarkText(remarks, attributesOf(selectedRemarks));
}

QString VQNItemAssist::getRemarkStringFromRemarks(const QString& remarks,
                                                  const QList<std::shared_ptr<VQProductAttribute>>& attributes)
{
    return getRemarkStringFromRemarks<VQProductAttribute>(remarks, attributes);
}

QString VQNItemAssist::getExistingRemark(const QList<QVariantMap>& attributes)
{
    QList<Attribute> list;
    for (const QVariantMap& entry : attributes)
        list.append({entry.value(QStringLiteral("attributeName")).toString(),
                     entry.value(QStringLiteral("attributeValue")).toString()});
    return attributeList(list, QLatin1Char(','));
}

QString VQNItemAssist::getAttributeStringFromItem(VQItem& item)
{
    std::shared_ptr<VQProduct> product = item.product();
    if (!product)
        product = VQProductDao::findByUid(item.productUid);
    if (!product)
        return QString(QLatin1String(""));
    return VQNProductAssist::getProductAttributesWithProduct(*product);
}

QString VQNItemAssist::getGuiderInfoWithItem(const VQItem& item)
{
    QString text(QLatin1String(""));
    if (!item.guiderUids)
        return text;
    for (const std::int64_t uid : *item.guiderUids) {
        const auto guider = VQGuiderDao::findByUid(uid);
        if (!guider)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += guider->name;
    }
    return text;
}
