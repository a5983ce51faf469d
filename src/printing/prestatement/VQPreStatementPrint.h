#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

class VQItem;
class VQLocalShoppingCard;
class VQNutrient;
class VQOrder;
class VQPayInfo;

// The bill the customer checks before paying ("预结单"). A screen builds one
// job for the order and calls `print`; the print manager's pre-statement
// entry renders the text on its receipt queue and sends it like a receipt.
//
// The text always comes from a template in the cloud receipt template
// language: the store's pre-statement template of the selected paper width,
// or the built-in one when that is empty.
class VQPreStatementPrint : public VQObject {
public:
    using ShoppingCards = QList<std::shared_ptr<VQLocalShoppingCard>>;

    VQPreStatementPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQPayInfo> info, ShoppingCards shoppingCardList,
                        bool isOpenDrawer, bool isPatchPrint);

    std::shared_ptr<VQOrder> order;
    std::shared_ptr<VQPayInfo> info; // only the pay screen has one
    ShoppingCards shoppingCardList;
    bool isOpenDrawer = false;
    bool isPatchPrint = false; // leaves the nutrient table out

    // Copies the order, pay info and cards, then returns at once: the QR
    // picture of the pre-statement template and printer images 1 and 2 are
    // made ready off the caller's thread and the bill goes to the print manager.
    void print();

    // Waits at most this long for the printer images.
    static constexpr double kImageWaitSeconds = 3.0;

    // The bill's text; `order` may be changed as the template processing does
    // (an empty food type), so hand in a copy.
    static QString receiptStringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                          bool isPatchPrint);
    static QString receipt80StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                            bool isPatchPrint);
    static QString receipt58StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                            bool isPatchPrint);
    static QString processCloudReceiptPrinterTemplateFromTemplateStr(const QString& templateText, VQOrder& order,
                                                                     const VQPayInfo* info, const ShoppingCards& cards,
                                                                     bool is58, bool isPatchPrint);
    // The built-in pre-statement template (13 lines joined by CR LF).
    static QString preTicketLocalTemplate();
    // Whether the 58 mm pre-statement template is selected.
    static bool is58PrePrinter();
    // A text or number as its text; anything else (a date included) and
    // "(null)" / "<null>" as the empty text.
    static QString toNSSTring(const QVariant& value);

    // The sale receipt's pieces, unchanged.
    static QString getReceiptItemsStringFromOrder(const VQOrder& order, bool is58);
    static QString getReceipt80ItemsStringFromOrder(const VQOrder& order);
    static QString getReceipt58ItemsStringFromOrder(const VQOrder& order);
    static QString getShoppingCardListWithStr(const ShoppingCards& cards, std::uint64_t maxLineWidth);
    static QString endnotes();
    static QString processProductNutrientPrintStringWithItems(const QList<std::shared_ptr<VQItem>>& items, double width,
                                                              bool is58);
    static std::shared_ptr<VQNutrient> getNutrientByNutrientUid(std::int64_t nutrientUid);
};
