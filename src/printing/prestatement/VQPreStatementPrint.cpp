#include "printing/prestatement/VQPreStatementPrint.h"

#include "catalog/VQNutrient.h"
#include "core/options/VQUserOptionExt.h"
#include "core/options/VQUserOptionExtDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQLocalShoppingCard.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/VQNPhotoManager.h"
#include "printing/VQPrintManager.h"
#include "printing/receipt/ReceiptLayout.h"
#include "printing/receipt/ReceiptNutrients.h"
#include "printing/receipt/VQTicketPrint.h"
#include "sale/order/VQOrder.h"

#include <QImage>
#include <QMetaType>
#include <QStringList>

#include <atomic>
#include <utility>

namespace {

VQPreStatementPrint::ShoppingCards copiedCards(const VQPreStatementPrint::ShoppingCards& cards)
{
    VQPreStatementPrint::ShoppingCards copies;
    for (const auto& card : cards)
        if (card)
            copies.append(std::make_shared<VQLocalShoppingCard>(*card));
    return copies;
}

// In-store wallet payments print under the wallet's own name.
void renameInStoreWallets(QList<std::shared_ptr<VQTicketPayment>>& payments)
{
    for (const auto& payment : payments) {
        if (!payment)
            continue;
        if (payment->payMethod == QLatin1String("alipayInStore")) {
            payment->payMethod = payment->name = VQInternationalControl::localizedText(QStringLiteral("支付宝"));
            payment->payMethodCode = 11;
        } else if (payment->payMethod == QLatin1String("wxpayInStore")) {
            payment->payMethod = payment->name = VQInternationalControl::localizedText(QStringLiteral("微信"));
            payment->payMethodCode = 13;
        }
    }
}

} // namespace

VQPreStatementPrint::VQPreStatementPrint(std::shared_ptr<VQOrder> order, std::shared_ptr<VQPayInfo> info,
                                         ShoppingCards shoppingCardList, bool isOpenDrawer, bool isPatchPrint)
    : order(std::move(order)), info(std::move(info)), shoppingCardList(std::move(shoppingCardList)),
      isOpenDrawer(isOpenDrawer), isPatchPrint(isPatchPrint)
{
}

void VQPreStatementPrint::print()
{
    if (!order)
        return;
    // Copies now: the screen may go on changing its order after this returns.
    const std::shared_ptr<VQOrder> orderCopy = order->deepcopy();
    const std::shared_ptr<VQPayInfo> infoCopy = info ? info->copy() : nullptr;
    if (infoCopy)
        renameInStoreWallets(infoCopy->ticketpayments);
    if (orderCopy->ticketpayments)
        renameInStoreWallets(*orderCopy->ticketpayments);
    const ShoppingCards cards = copiedCards(shoppingCardList);
    const bool openDrawer = isOpenDrawer;
    const bool patchPrint = isPatchPrint;

    std::shared_ptr<const VQOrder> handedOrder = orderCopy;
    std::shared_ptr<const VQPayInfo> handedInfo = infoCopy;
    platform::DispatchQueue::global()->async([handedOrder, handedInfo, cards, openDrawer, patchPrint] {
        // The template's own QR picture; without a QR text the kept one stays,
        // and the bill prints no QR marker anyway.
        if (!VQUserOptionExt::QRURLExtStringForPreTicket().isEmpty())
            VQUserOptionExt::QRImageExtForPreTicket([](const QImage&) {});
        auto handedOver = std::make_shared<std::atomic_bool>(false);
        const auto handOver = [handedOver, handedOrder, handedInfo, cards, openDrawer, patchPrint] {
            if (handedOver->exchange(true))
                return;
            platform::DispatchQueue::global()->async([handedOrder, handedInfo, cards, openDrawer, patchPrint] {
                VQPrintManager::manager().printPreStatementWithOrder(handedOrder, handedInfo, cards, openDrawer,
                                                                     patchPrint);
            });
        };
        // A printer image that is slow to arrive must not hold the bill.
        VQNPhotoManager::sharedInstance().getPrinterImagesCompletionBlock(
            [handOver](const QImage&, const QImage&) { handOver(); });
        platform::DispatchQueue::global()->after(kImageWaitSeconds, handOver);
    });
}

QString VQPreStatementPrint::receiptStringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                    bool isPatchPrint)
{
    if (!VQUserOptionExt::fetchPreTicketPrinterTemplate().isEmpty())
        return is58PrePrinter() ? receipt58StringFromOrder(order, info, cards, isPatchPrint)
                                : receipt80StringFromOrder(order, info, cards, isPatchPrint);
    // The built-in template is laid out for 80 mm, whichever width is selected.
    return processCloudReceiptPrinterTemplateFromTemplateStr(preTicketLocalTemplate(), order, info, cards, false,
                                                             isPatchPrint);
}

QString VQPreStatementPrint::receipt80StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                      bool isPatchPrint)
{
    return processCloudReceiptPrinterTemplateFromTemplateStr(VQUserOptionExt::fetchPreTicketPrinterTemplate(), order,
                                                             info, cards, false, isPatchPrint);
}

QString VQPreStatementPrint::receipt58StringFromOrder(VQOrder& order, const VQPayInfo* info, const ShoppingCards& cards,
                                                      bool isPatchPrint)
{
    return processCloudReceiptPrinterTemplateFromTemplateStr(VQUserOptionExt::fetchPreTicketPrinterTemplate(), order,
                                                             info, cards, true, isPatchPrint);
}

QString VQPreStatementPrint::processCloudReceiptPrinterTemplateFromTemplateStr(const QString& templateText,
                                                                               VQOrder& order, const VQPayInfo* info,
                                                                               const ShoppingCards& cards, bool is58,
                                                                               bool isPatchPrint)
{
    const QString text = templateText.isNull() ? QString(QLatin1String("")) : templateText;
    return receiptlayout::cloudTemplate(text, order, info, cards, is58, isPatchPrint, true);
}

QString VQPreStatementPrint::preTicketLocalTemplate()
{
    const QString rule(32, QLatin1Char('-'));
    const QStringList lines = {
        QStringLiteral("  [[ #{店名}]]"),
        QStringLiteral("牌号：[%#{牌号}%]  人数：#{人数}"),
        rule,
        QStringLiteral("商品名称     单价  数量   小计"),
        QStringLiteral("#item"),
        QStringLiteral("#{商品名称} #{单价}  #{数量} #{小计}"),
        QStringLiteral("#{备注}"),
        QStringLiteral("#item"),
        rule,
        QStringLiteral("原价：#{总计}      总数：#{总数}"),
        QStringLiteral("现价：#{应收}      "),
        rule,
        QStringLiteral("打印时间：#{打印时间}"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

bool VQPreStatementPrint::is58PrePrinter()
{
    const auto ext = VQUserOptionExtDao::getUserOptionExt();
    return ext && ext->selectedPreTicketPrinterTemplate == 58;
}

QString VQPreStatementPrint::toNSSTring(const QVariant& value)
{
    const QString empty(QLatin1String(""));
    if (!value.isValid() || value.isNull())
        return empty;
    QString text;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        text = value.toString();
        break;
    default:
        return empty;
    }
    if (text == QLatin1String("(null)") || text == QLatin1String("<null>"))
        return empty;
    return text;
}

QString VQPreStatementPrint::getReceiptItemsStringFromOrder(const VQOrder& order, bool is58)
{
    return VQTicketPrint::getReceiptItemsStringFromOrder(order, is58);
}

QString VQPreStatementPrint::getReceipt80ItemsStringFromOrder(const VQOrder& order)
{
    return VQTicketPrint::getReceipt80ItemsStringFromOrder(order);
}

QString VQPreStatementPrint::getReceipt58ItemsStringFromOrder(const VQOrder& order)
{
    return VQTicketPrint::getReceipt58ItemsStringFromOrder(order);
}

QString VQPreStatementPrint::getShoppingCardListWithStr(const ShoppingCards& cards, std::uint64_t maxLineWidth)
{
    return VQTicketPrint::getShoppingCardListWithStr(cards, maxLineWidth);
}

QString VQPreStatementPrint::endnotes() { return VQTicketPrint::endnotes(); }

QString VQPreStatementPrint::processProductNutrientPrintStringWithItems(const QList<std::shared_ptr<VQItem>>& items,
                                                                        double width, bool is58)
{
    return receiptnutrients::table(items, width, is58, &VQPreStatementPrint::getNutrientByNutrientUid);
}

std::shared_ptr<VQNutrient> VQPreStatementPrint::getNutrientByNutrientUid(std::int64_t nutrientUid)
{
    return receiptnutrients::nutrientByUid(nutrientUid);
}
