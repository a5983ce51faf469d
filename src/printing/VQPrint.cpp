#include "printing/VQPrint.h"

#include "core/database/VQOptionDao.h"
#include "core/options/VQUserOptionExt.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintingSettings.h"
#include "printing/VQNPhotoManager.h"
#include "printing/VQPrintLeftMarginControl.h"
#include "printing/VQPrintManager.h"
#include "printing/VQTCPService.h"

QString VQPrint::printData()
{
    VQPrintDataDelegate* supplier = delegate();
    return supplier == this ? QString() : supplier->printData();
}

QList<QByteArray> VQPrint::labelPrintingData()
{
    VQPrintDataDelegate* supplier = delegate();
    return supplier == this ? QList<QByteArray>() : supplier->labelPrintingData();
}

QString VQPrint::normalSizePrefix()
{
    using namespace printmarkup;
    return kSeparator + kCommand + QStringLiteral("FS '!' 0 ESC '!' 0") + kSeparator;
}

namespace {

void sendText(const QString& text, const QString& ip, printmarkup::DocumentKind kind)
{
    if (text.isEmpty())
        return;
    const QStringList jobs{VQPrint::normalSizePrefix() + text + printmarkup::kSeparator};
    VQPrintManager::printCommomStringsExcludeBluetooth(jobs, ip, kind);
    VQPrintManager::printBluetooth(jobs, 0, kind);
}

} // namespace

void VQPrint::print()
{
    const auto send = [](const QString& text) {
        sendText(VQPrintLeftMarginControl::applyMargin(text, VQPrintLeftMarginControl::ticketLeftMarginLength(), false),
                 VQOptionDao::optionValueForKey(QStringLiteral("vq_epson_ips")), printmarkup::DocumentKind::Receipt);
    };
    // A shared document is kept alive until its text is taken on the worker;
    // one that is not shared (on the caller's stack) gives its text now.
    if (std::shared_ptr<VQPrint> self = weak_from_this().lock()) {
        platform::dispatchGlobal([self, send] { send(self->printData()); });
    } else {
        platform::dispatchGlobal([send, text = printData()] { send(text); });
    }
}

void VQPrint::deliveryChitPrint()
{
    std::shared_ptr<VQPrint> self = weak_from_this().lock();
    // Text now for a document that is not shared (see print).
    const QString early = self ? QString() : printData();
    // Runs on the caller's thread before returning; the chit's QR marker then
    // prints the picture of the delivery template.
    VQUserOptionExt::QRImageExt([](const QImage&) {});
    VQNPhotoManager::sharedInstance().getPrinterImagesWithImageName1(
        QStringLiteral("图片3"), QStringLiteral("图片4"), [self, early](const QImage&, const QImage&) {
            // Leave the photo manager's queue: the image step reads from it.
            platform::dispatchGlobal([self, early] {
                const QString text = self ? self->printData() : early;
                const QString chitIp = VQOptionDao::optionValueForKey(QStringLiteral("vq_delivery_chit_ips"));
                if (chitIp.isEmpty()) {
                    sendText(VQPrintLeftMarginControl::applyMargin(
                                 text, VQPrintLeftMarginControl::ticketLeftMarginLength(), false),
                             VQOptionDao::optionValueForKey(QStringLiteral("vq_epson_ips")),
                             printmarkup::DocumentKind::DeliveryChit);
                } else {
                    sendText(text, chitIp, printmarkup::DocumentKind::DeliveryChit);
                }
            });
        });
}

void VQPrint::labelPrinting()
{
    const QList<QByteArray> blocks = delegate()->labelPrintingData();
    if (blocks.isEmpty())
        return;
    VQTCPService::sendData(blocks, VQOptionDao::optionValueForKey(QStringLiteral("vq_mark_ips")),
                           printingsettings::printerPort());
}
