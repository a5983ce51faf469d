#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class DBConnection;
class DBResultSet;
class VQProduct;

// One option a sale line of a product can carry (a row of
// `product_attribute`): a group, a name and the extra price of choosing it.
// Group "标签" holds the choosable options, "priceChanging" the product
// switches. Equal by uid.
class VQProductAttribute : public VQObject {
public:
    // The group of the choosable options and the group of the product switches.
    static inline const QString kOptionGroup = QStringLiteral("标签");
    static inline const QString kSwitchGroup = QStringLiteral("priceChanging");

    using List = QList<std::shared_ptr<VQProductAttribute>>;

    VQProductAttribute() = default;
    VQProductAttribute(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    QString attributeGroup;
    QString attributeName;
    QString attributeValue; // the extra price as decimal text; "1" turns a switch on
    std::int64_t packageUid = 0; // 0: in no package
    std::int32_t isDefault = 0;  // 1: pre-selected when the options are offered
    std::int32_t sortValue = 0;  // place within its package; 0 unordered
    // Set by the choice screens once they pre-selected this default.
    bool hasChooseDefault = false;

    bool operator==(const VQProductAttribute& other) const { return uid == other.uid; }

    // A copy of the stored fields; the transient ones start empty.
    std::shared_ptr<VQProductAttribute> copyWithZone() const;

    // The product the attribute stands for (a flavour product), looked up on
    // first read and kept once found; nullptr when there is none (looked up
    // again on the next read).
    std::shared_ptr<VQProduct> linkProduct();
    // No while the linked product is sold only while in stock and has none
    // left; yes otherwise. Computed on every read.
    bool canChoose();

    // {"uid", "attributeGroup", "attributeName", "attributeValue",
    // "packageUid", "isDefault", "sortValue"}: the kitchen display form.
    QJsonObject toJsonData() const;
    QJsonObject toJsonObject() const override { return toJsonData(); }
    static std::shared_ptr<VQProductAttribute> fromJsonData(const QJsonObject& json);

    // The line dictionaries of cart requests and lines: {"id", "group",
    // "name", "price", "packageUid"}. A missing text goes out as "".
    static QJsonArray productAttributeDictsFromProductAttributes(const List& attributes);
    static List productAttributesFromProductAttributeDicts(const QJsonArray& dicts);

    // Whether both lists hold the same attributes (by uid, counting repeats),
    // in any order.
    static bool isEqualToProductAttributes(const List& productAttributes, const List& anotherProductAttributes);

private:
    std::shared_ptr<VQProduct> linkProduct_;
    bool canChoose_ = true;
};

inline size_t qHash(const VQProductAttribute& attribute, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<qint64>(attribute.uid), seed);
}
