#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <utility>

class VQItem;
class VQProductAttribute;

// The remark and guider texts of cart lines, shared by cart cells, receipts,
// kitchen slips and labels. An attribute shows as its name followed by
// "(+surcharge)" unless the surcharge text is exactly "0". The caption
// ("备注") is translated each time a text is built, so it follows the
// interface language of that moment. Every text is new, and empty when there
// is nothing to show.
class VQNItemAssist {
public:
    // One chosen attribute: its name and its surcharge text as stored.
    using Attribute = std::pair<QString, QString>;

    // "备注: a,b(+2),remark".
    static QString getRemarkStringFromItem(const VQItem& item);
    // One attribute per text line, then the remark; no caption.
    static QString getRemarkStringFromItemWrap(const VQItem& item);
    // The two texts above with every "备注: " removed.
    static QString getRemarkStringWithoutTitleFromItem(const VQItem& item);
    static QString getRemarkStringWithoutTitleFromItemWrap(const VQItem& item);

    // One-line texts with caption from a remark and chosen attributes:
    // dictionaries with "name" and "price", or records with `attributeName`
    // and `attributeValue` (catalogue, reservation and online-order attributes).
    static QString getRemarkStringFromRemarks(const QString& remarks, const QList<QJsonObject>& selectedRemarks);
    static QString getRemarkStringFromRemarks(const QString& remarks,
                                              const QList<std::shared_ptr<VQProductAttribute>>& attributes);
    template <class Record>
    static QString getRemarkStringFromRemarks(const QString& remarks, const QList<std::shared_ptr<Record>>& records)
    {
        QList<Attribute> attributes;
        for (const auto& record : records)
            if (record)
                attributes.append({record->attributeName, record->attributeValue});
        return remarkText(remarks, attributes);
    }

    // The attributes of an order notice ("attributeName", "attributeValue"),
    // joined by ","; no caption, no remark.
    static QString getExistingRemark(const QList<QVariantMap>& attributes);

    // The screen attribute text of the line's product (looked up by uid when
    // the line has none); empty without a product.
    static QString getAttributeStringFromItem(VQItem& item);
    // The names of the line's guiders that exist, joined by ",".
    static QString getGuiderInfoWithItem(const VQItem& item);

    // The one-line text with caption of any remark and attributes.
    static QString remarkText(const QString& remarks, const QList<Attribute>& attributes);
};
