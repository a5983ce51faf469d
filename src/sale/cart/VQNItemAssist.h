#pragma once

#include "platform/decimal/Decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <utility>

class VQCustomerPassProduct;
class VQDiscountDetail;
class VQItem;
class VQMember;
class VQNItem;
class VQNReservationDepositProduct;
class VQOrderManager;
class VQProduct;
class VQProductAttribute;

// Builders of cart lines and of their editable working copies, the stock
// check before a working copy is taken over, and the discount bookkeeping of
// lines; also the remark and guider texts of cart lines, shared by cart cells, receipts,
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

    // ---- Working copies ----
    // A copy for a product not yet in the cart: quantity 1 (or the given
    // one), no discount (100), no line uid, nothing chosen yet.
    static std::shared_ptr<VQNItem> getNItemWithProduct(const std::shared_ptr<VQProduct>& product,
                                                        const platform::Decimal& sellPrice);
    static std::shared_ptr<VQNItem> getNItemWithProduct(const std::shared_ptr<VQProduct>& product, double quantity,
                                                        const platform::Decimal& sellPrice);
    // A copy of a cart line; its attribute dictionaries become records (none
    // at all when the line has none). A line without its product gets the
    // enabled catalogue product, or none.
    static std::shared_ptr<VQNItem> getNItemWithItem(VQItem& item);

    // Whether the copy's change may be taken over. Only the change is asked
    // for when the copy edits a cart line (entrance type other than 0): going
    // from 3 to 2 asks for -1, which the stock rules may still refuse. Tells
    // the cashier when the stock is short.
    static bool canBuyWithNItem(const VQNItem& item, std::int64_t productDetailEntranceType,
                                const VQOrderManager& orderManager, std::int64_t modeStatus);

    // Hands the member's usable pass products (a customer, uses left, a
    // loaded definition) and their definitions to the pass-product manager;
    // without a member both are emptied.
    static void refreshPassProductWithMember(const VQMember* member,
                                             const QList<std::shared_ptr<VQCustomerPassProduct>>& customerPassProducts);

    // ---- Discount bookkeeping ----
    // The line carries a discount that also earns points by rate.
    static bool isPointByDiscountRateWithItem(const VQItem& item);
    static bool hasDiscountType(const QString& discountType, const QStringList& discountTypes);
    // Removes every entry of that code.
    static void removeDiscountType(const QString& discountType, QStringList& discountTypes);
    static void removeDiscountType(const QString& discountType,
                                   QList<std::shared_ptr<VQDiscountDetail>>& discountDetails);

    // ---- Lines made without the cart ----
    // A free line of a point exchange or pass-product order: amounts zero,
    // prices from the product, the member's discount (100 without one).
    static std::shared_ptr<VQItem> createCustomerGiftItemFromProduct(const std::shared_ptr<VQProduct>& product,
                                                                      double quantity, const VQMember* member);
    // The same lines grouped by combo group (lines outside a combo form one
    // group); groups in the order their first line came, lines in input order.
    static QList<std::shared_ptr<VQItem>> groupingComboPromotionResults(const QList<std::shared_ptr<VQItem>>& items);
    // The lines of a reservation's products for the order `orderUid`; a
    // product that is missing or disabled is left out. Without a reserved
    // amount the line costs selling price x quantity x discount (unrounded);
    // without a reserved discount it has none.
    static QList<std::shared_ptr<VQItem>> itemsByOrderUid(
        std::int64_t orderUid, const QList<std::shared_ptr<VQNReservationDepositProduct>>& reservationDepositProducts);
};
