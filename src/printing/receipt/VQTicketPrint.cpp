#include "printing/receipt/VQTicketPrint.h"

#include "catalog/VQNutrient.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserOption.h"
#include "members/VQLocalShoppingCard.h"
#include "payment/VQPayInfo.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/VQNPhotoManager.h"
#include "printing/VQPrintManager.h"
#include "printing/receipt/ReceiptNutrients.h"
#include "sale/order/VQOrder.h"

#include <QImage>

#include <atomic>
#include <utility>

namespace {

VQTicketPrint::ShoppingCards copiedCards(const VQTicketPrint::ShoppingCards& cards)
{
    VQTicketPrint::ShoppingCards copies;
    for (const auto& card : cards)
        if (card)
            copies.append(std::make_shared<VQLocalShoppingCard>(*card));
    return copies;
}

// The QR picture of the receipt template is drawn anew when the template has
// an address; without one the picture kept from before stays.
void refreshTemplateQRImage()
{
    if (!VQUserOption::QRURLString().isEmpty())
        VQUserOption::QRImage([](const QImage&) {});
}

} // namespace

VQTicketPrint::VQTicketPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQPayInfo> info,
                             ShoppingCards shoppingCardList, bool isOpenDrawer, bool isPatchPrint)
    : order(std::move(order)), info(std::move(info)), shoppingCardList(std::move(shoppingCardList)),
      isOpenDrawer(isOpenDrawer), isPatchPrint(isPatchPrint)
{
}

void VQTicketPrint::print()
{
    if (!order)
        return;
    // Copies now: the screen may go on changing the order after this returns.
    // The order's own copy leaves the partner-card records out; the receipt
    // prints them.
    const auto copied = order->deepcopy();
    copied->requestList = order->requestList;
    std::shared_ptr<const VQOrder> orderCopy = copied;
    std::shared_ptr<const VQPayInfo> infoCopy = info ? info->copy() : nullptr;
    const ShoppingCards cards = copiedCards(shoppingCardList);
    const bool openDrawer = isOpenDrawer;
    const bool patchPrint = isPatchPrint;

    platform::DispatchQueue::global()->async([orderCopy, infoCopy, cards, openDrawer, patchPrint] {
        refreshTemplateQRImage();
        auto handedOver = std::make_shared<std::atomic_bool>(false);
        const auto handOver = [handedOver, orderCopy, infoCopy, cards, openDrawer, patchPrint] {
            if (handedOver->exchange(true))
                return;
            platform::DispatchQueue::global()->async([orderCopy, infoCopy, cards, openDrawer, patchPrint] {
                VQPrintManager::manager().printReceiptWithOrder(orderCopy, infoCopy, cards, openDrawer, patchPrint);
            });
        };
        // A printer image that is slow to arrive must not hold the receipt.
        VQNPhotoManager::sharedInstance().getPrinterImagesCompletionBlock(
            [handOver](const QImage&, const QImage&) { handOver(); });
        platform::DispatchQueue::global()->after(kImageWaitSeconds, handOver);
    });
}

QString VQTicketPrint::receiptStringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                              bool isPatchPrint)
{
    return VQUserOption::is58PrinterTemplate() ? receipt58StringFromOrder(order, info, cards, isPatchPrint)
                                               : receipt80StringFromOrder(order, info, cards, isPatchPrint);
}

QString VQTicketPrint::receipt80StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                bool isPatchPrint)
{
    const QString templateText = VQUserOption::fetchTicketPrinterTemplate();
    if (!templateText.isEmpty())
        return processCloudReceiptPrinterTemplateFromTemplateStr(templateText, order, info, cards, false, isPatchPrint);
    return originalReceipt80StringFromOrder(order, info, cards, isPatchPrint);
}

QString VQTicketPrint::receipt58StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                bool isPatchPrint)
{
    const QString templateText = VQUserOption::fetchTicketPrinterTemplate();
    if (!templateText.isEmpty())
        return processCloudReceiptPrinterTemplateFromTemplateStr(templateText, order, info, cards, true, isPatchPrint);
    return originalReceipt58StringFromOrder(order, info, cards, isPatchPrint);
}

QString VQTicketPrint::endnotes()
{
    const QString message = VQOptionDao::optionValueForKey(QStringLiteral("promotionInfo"));
    if (message.isNull())
        return QString(QLatin1String(""));
    return QLatin1Char('\n') + message + QLatin1Char('\n');
}

QString VQTicketPrint::processProductNutrientPrintStringWithItems(const QList<std::shared_ptr<VQItem>>& items,
                                                                  double width, bool is58)
{
    return receiptnutrients::table(items, width, is58, &VQTicketPrint::getNutrientByNutrientUid);
}

std::shared_ptr<VQNutrient> VQTicketPrint::getNutrientByNutrientUid(std::int64_t nutrientUid)
{
    return receiptnutrients::nutrientByUid(nutrientUid);
}
