#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;
class VQLocalShoppingCard;
class VQNutrient;
class VQOrder;
class VQPayInfo;

// The sale receipt of an order: the job the pay completion, reprints,
// reversals and online orders start with `print`, and the receipt texts it
// renders in print-text markup: the store's cloud template of the chosen paper
// width when there is one, else the built-in 80 mm or 58 mm layout.
//
// The texts are built on the print manager's receipt queue, never on the main
// thread: they read options, cashiers, combo groups and guiders from the
// database. Every value from outside (names, remarks, member and card fields,
// coupon codes) is cleaned of markup before it goes in, so it prints as text.
class VQTicketPrint : public VQObject {
public:
    using ShoppingCards = QList<std::shared_ptr<VQLocalShoppingCard>>;

    // Holds the objects themselves; `print` copies them.
    VQTicketPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQPayInfo> info, ShoppingCards shoppingCardList,
                  bool isOpenDrawer, bool isPatchPrint);

    std::shared_ptr<VQOrder> order;
    std::shared_ptr<VQPayInfo> info; // none when a stored order prints
    ShoppingCards shoppingCardList;  // the member's shopping cards
    bool isOpenDrawer = false;
    bool isPatchPrint = false; // a reprint of an old order

    // Copies the order, pay info and cards, then returns at once: the template
    // QR picture and printer images 1 and 2 are refreshed off the caller's
    // thread (a picture that takes more than kImageWaitSeconds to arrive is
    // left out) and the receipt goes to the print manager.
    void print();

    static constexpr double kImageWaitSeconds = 3.0;

    // The receipt text: 58 mm paper when `selectedTicketPrinterTemplate` is 58,
    // else 80 mm. `order` may be changed as the layouts say (empty order
    // number, dining plate number, food type); hand in a copy.
    static QString receiptStringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                          bool isPatchPrint);
    static QString receipt80StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                            bool isPatchPrint);
    static QString receipt58StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                            bool isPatchPrint);
    // The store's receipt message for cloud templates: "\n" + `promotionInfo`
    // + "\n"; empty when the option is absent.
    static QString endnotes();

    // The built-in layouts.
    static QString originalReceipt80StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                    bool isPatchPrint);
    static QString originalReceipt58StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                    bool isPatchPrint);
    // The item lines a cloud template's "#{商品信息}" prints.
    static QString getReceipt80ItemsStringFromOrder(const VQOrder& order);
    static QString getReceipt58ItemsStringFromOrder(const VQOrder& order);
    static QString getReceiptItemsStringFromOrder(const VQOrder& order, bool is58);
    // The member's usable shopping cards with their balances; empty for no cards.
    static QString getShoppingCardListWithStr(const ShoppingCards& cards, std::uint64_t maxLineWidth);

    // The merged nutrient table of the lines for a line `width` columns wide;
    // empty when no line has a nutrient.
    static QString processProductNutrientPrintStringWithItems(const QList<std::shared_ptr<VQItem>>& items, double width,
                                                              bool is58);
    // The nutrient of that uid, or an empty one when there is none.
    static std::shared_ptr<VQNutrient> getNutrientByNutrientUid(std::int64_t nutrientUid);

    // The store's cloud template filled for the order.
    static QString processCloudReceiptPrinterTemplateFromTemplateStr(const QString& templateText, VQOrder& order,
                                                                     const VQPayInfo* info, const ShoppingCards& cards,
                                                                     bool is58, bool isPatchPrint);
};
