#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>

class VQHangOrder;
class VQItem;
class VQOrder;
class VQUserPrinter;

// What the kitchen slips, table slips and the parked-order flows share: the
// keyword language of the store's cloud kitchen and table-slip templates, the
// cloud kitchen printers of a product, the mark text, page numbers, kitchen
// item names, the print run after parking and the kitchen display records.
// Keeps no state.
class VQPrintHelper : public VQObject {
public:
    // The values of the order keywords, filled in this order. A null value
    // counts as empty. Each passes the markup strip first, so it prints as text.
    struct CloudTemplateValues {
        QString memberName, memberCode, memberTel, memberBalance, memberPoint;
        QString peoples, delivery, datetime, reservationTime, markNO, remarks, sn, title, storeName;
        QString cashierName, cashierCode, originalPrice, totalAmount, saveAmount, totalQuantity;
        QString orderDiscount, payment, storeAddr, guiderName, amountPaid, balancePayment, thisMemberPoint;
    };

    static std::int64_t getGeneralPrintType(); // always 0

    // Whether the product's setting names that printer.
    static bool canPrintCloudCookHouse(std::int64_t productUid, const VQUserPrinter& userPrinter);

    // Fills the order keywords of `templateText` in place (letter case
    // ignored), then turns its size marks into printer commands; with
    // `isLetfSpace` the remarks are wrapped to maxWidth / 2 and a "\n" starts
    // the text.
    static void replaceCloudPrinterTemplate(QString& templateText, const CloudTemplateValues& values,
                                            std::int64_t maxWidth, bool isLetfSpace);
    // Whether the template behind the first `keyword` holds a member keyword.
    static bool isMemberThroughSearchNextTemplateKeywordsByTemplateKeywords(const QString& keyword,
                                                                           const QString& templateText);
    static bool isExistByTemplateKeywords(const QString& keyword, const QString& templateText);
    // Appends the parts before, between and after the first two "#item".
    static void splitCloudPrinterTemplate(const QString& templateText, QString& itemBeforeTemplate,
                                          QString& itemTemplate, QString& itemAfterTemplate);

    // The area and table of a parked order, else its plate number; never null.
    static QString getMarkNOFromHangOrder(const VQHangOrder* hangOrder, const VQOrder* order);

    // Starts the cashier labels, kitchen slips and table slip of a parked or
    // appended order as the options say; returns at once.
    static void processPrintWithOrder(std::shared_ptr<VQOrder> order, std::shared_ptr<VQHangOrder> hangOrder,
                                      bool addToHangOrder, std::int64_t cookHouseClientOrderState);

    // "i/n" and a line feed at the end of each of the n slips.
    static void addPageNumber(QList<QString>& slips);

    // The line's name on kitchen slips; with `oneOrderOneSplit` the first line
    // of a combo starts with the combo's header, kept in `comboGroupUidAndNameMap`
    // (the caller empties it for a new slip).
    static QString getProductNameOnKitchenPrinternWithItem(VQItem& item, bool oneOrderOneSplit,
                                                            QMap<std::int64_t, QString>& comboGroupUidAndNameMap);

    // Four kitchen display messages: all kitchen groups, then groups 1 to 3;
    // an empty object for a group without lines.
    static QList<QJsonObject> localCookHouseClientDataWithOrder(const std::shared_ptr<VQOrder>& order,
                                                                const std::shared_ptr<VQHangOrder>& hangOrder,
                                                                bool isPromptServing,
                                                                std::int64_t cookHouseClientOrderState);
};
