#include "printing/VQPrintManager.h"

#include "core/database/VQOptionDao.h"
#include "core/options/StoreOptionQRImage.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionExt.h"
#include "foundation/text/TextNumberScan.h"
#include "members/VQLocalShoppingCard.h"
#include "payment/VQPayInfo.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintingSettings.h"
#include "printing/VQElectronicInvoiceManager.h"
#include "printing/VQImageDataTransverter.h"
#include "printing/VQNPhotoManager.h"
#include "printing/VQPrintLeftMarginControl.h"
#include "printing/VQPrinterHelper.h"
#include "printing/VQStoreLogo.h"
#include "printing/VQTotalPrintService.h"
#include "printing/bluetooth/VQBluetoothPrinterService.h"
#include "printing/prestatement/VQPreStatementPrint.h"
#include "printing/receipt/VQTicketPrint.h"
#include "sale/order/VQOrder.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QImage>

#include <algorithm>
#include <exception>

namespace vqprintmanager_detail {

constexpr int kFixedSide = 384;

// An extended Code 39 barcode without caption, as a picture; null when the
// text cannot be encoded.
QImage barcodeImage(const QString& text)
{
    if (text.isEmpty())
        return QImage();
    try {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code39)
                                            .setMargin(0)
                                            .encode(text.toStdWString(), kFixedSide, kFixedSide);
        QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < matrix.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < matrix.width(); ++x)
                line[x] = matrix.get(x, y) ? 0 : 255;
        }
        return image;
    } catch (const std::exception& error) {
        qCWarning(lcPrinting) << "barcode could not be drawn:" << error.what();
        return QImage();
    }
}

QImage templateQRImage(printmarkup::DocumentKind kind)
{
    switch (kind) {
    case printmarkup::DocumentKind::PreStatement:
        return storeoptionqrimage::storedImage(VQUserOptionExt::PrinterPreTicketQRImageExtKey);
    case printmarkup::DocumentKind::DeliveryChit:
        return storeoptionqrimage::storedImage(VQUserOptionExt::PrinterTemplateQRImageExtKey);
    case printmarkup::DocumentKind::Receipt:
        break;
    }
    return VQUserOption::directQRImage();
}

} // namespace vqprintmanager_detail

using namespace vqprintmanager_detail;

VQPrintManager& VQPrintManager::manager()
{
    static VQPrintManager shared;
    return shared;
}

VQPrintManager::VQPrintManager()
    : printReceiptQueue_(platform::DispatchQueue::concurrent(QStringLiteral("print_receipt_queue"),
                                                             platform::DispatchQueue::AtQuit::Drop))
    // Made with the manager, so that its queues (and what they rely on) are
    // torn down in order at exit; it scans only when asked.
    , bluetoothPrinterService_(VQBluetoothPrinterService::create())
{
}

VQBluetoothPrinterService& VQPrintManager::bluetoothPrinterService() { return *bluetoothPrinterService_; }

void VQPrintManager::printReceiptWithOrder(std::shared_ptr<const VQOrder> order, std::shared_ptr<const VQPayInfo> info,
                                           ShoppingCards shoppingCardList, bool isOpenDrawer, bool isPatchPrint)
{
    if (!order)
        return;
    printReceiptWithRenderer(
        [order = std::move(order), info = std::move(info), cards = std::move(shoppingCardList), isPatchPrint] {
            // The layouts may change the order they are given: they get copies.
            const auto renderOrder = order->deepcopy();
            renderOrder->requestList = order->requestList;
            const auto renderInfo = info ? info->copy() : nullptr;
            VQTicketPrint::ShoppingCards renderCards;
            for (const auto& card : cards)
                if (card)
                    renderCards.append(std::make_shared<VQLocalShoppingCard>(*card));
            return VQTicketPrint::receiptStringFromOrder(*renderOrder, renderInfo.get(), renderCards, isPatchPrint);
        },
        isOpenDrawer);
}

void VQPrintManager::printPreStatementWithOrder(std::shared_ptr<const VQOrder> order,
                                                std::shared_ptr<const VQPayInfo> info, ShoppingCards shoppingCardList,
                                                bool isOpenDrawer, bool isPatchPrint)
{
    if (!order)
        return;
    printPreStatementWithRenderer(
        [order = std::move(order), info = std::move(info), cards = std::move(shoppingCardList), isPatchPrint] {
            const auto renderOrder = order->deepcopy();
            const auto renderInfo = info ? info->copy() : nullptr;
            VQPreStatementPrint::ShoppingCards renderCards;
            for (const auto& card : cards)
                if (card)
                    renderCards.append(std::make_shared<VQLocalShoppingCard>(*card));
            return VQPreStatementPrint::receiptStringFromOrder(*renderOrder, renderInfo.get(), renderCards,
                                                               isPatchPrint);
        },
        isOpenDrawer);
}

void VQPrintManager::printReceiptWithRenderer(TextRenderer render, bool isOpenDrawer)
{
    scheduleJob(std::move(render), isOpenDrawer, printmarkup::DocumentKind::Receipt);
}

void VQPrintManager::printPreStatementWithRenderer(TextRenderer render, bool isOpenDrawer)
{
    scheduleJob(std::move(render), isOpenDrawer, printmarkup::DocumentKind::PreStatement);
}

void VQPrintManager::scheduleJob(TextRenderer render, bool isOpenDrawer, printmarkup::DocumentKind kind)
{
    printReceiptQueue_->barrierAsync([render = std::move(render), isOpenDrawer, kind] {
        const QString text = render ? render() : QString();
        const QStringList jobs = receiptJobs(text, isOpenDrawer);
        if (jobs.isEmpty())
            return; // no copies: not even the drawer opens
        printWithReceiptStrings(jobs, kind);
        printBluetooth(jobs, 0, kind);
    });
}

QStringList VQPrintManager::receiptJobs(const QString& text, bool isOpenDrawer)
{
    const QString withMargin =
        VQPrintLeftMarginControl::applyMargin(text, VQPrintLeftMarginControl::ticketLeftMarginLength(), true);
    QString count = VQOptionDao::optionValueForKey(QStringLiteral("vq_receipt_count"));
    if (count.isEmpty())
        count = QStringLiteral("1");
    // A mistyped count must not flood the printer.
    const long long copies = std::min<long long>(foundation::leadingLongLong(count), 99);
    QStringList jobs;
    for (long long i = 0; i < copies; ++i)
        jobs.append(i == 0 && isOpenDrawer ? printmarkup::kDrawerKick + withMargin : withMargin);
    return jobs;
}

void VQPrintManager::openDrawer()
{
    const QStringList jobs{printmarkup::kDrawerKick};
    printWithReceiptStrings(jobs);
    printBluetooth(jobs, 0);
}

void VQPrintManager::printWithReceiptStrings(const QStringList& jobs, printmarkup::DocumentKind kind)
{
    manager().processNetPrinterWithReceiptStrings(jobs, kind);
}

void VQPrintManager::processNetPrinterWithReceiptStrings(const QStringList& jobs, printmarkup::DocumentKind kind)
{
    const QString ip = VQOptionDao::optionValueForKey(QStringLiteral("vq_epson_ips"));
    if (!ip.isEmpty())
        VQTotalPrintService::print(jobs, ip, kind);
}

void VQPrintManager::printCommomStringsExcludeBluetooth(const QStringList& jobs, const QString& ip,
                                                       printmarkup::DocumentKind kind)
{
    if (!ip.isEmpty())
        VQTotalPrintService::print(jobs, ip, kind);
}

void VQPrintManager::printBluetooth(const QStringList& jobs, int type, printmarkup::DocumentKind kind)
{
    canPrintWithBluetoothService([&](VQBluetoothPrinterService& service) { service.printWithType(type, jobs, kind); });
}

void VQPrintManager::printBluetooth(const QStringList& jobs, int type, bool isNewLabelTemplate)
{
    canPrintWithBluetoothService(
        [&](VQBluetoothPrinterService& service) { service.printWithType(type, jobs, isNewLabelTemplate); });
}

void VQPrintManager::canPrintWithBluetoothService(const std::function<void(VQBluetoothPrinterService&)>& print)
{
    if (print)
        print(manager().bluetoothPrinterService());
}

void VQPrintManager::canPrintWithBluetoothService(const std::function<void(VQBluetoothPrinterService&)>& print,
                                                  const std::function<void()>& cannotPrint)
{
    if (VQOptionDao::optionValueForKey(QStringLiteral("using_bluetooth_label_printer")) == QLatin1String("1")) {
        if (print)
            print(manager().bluetoothPrinterService());
    } else if (cannotPrint) {
        cannotPrint();
    }
}

QByteArray VQPrintManager::getDatasByPrintImageType(int type, const QString& segment, qsizetype markerLength,
                                                    printmarkup::DocumentKind kind)
{
    VQNPhotoManager& photos = VQNPhotoManager::sharedInstance();
    const bool tagged = (type >= 0 && type <= 3) || type == 7;
    VQNPhotoManager::RenderKey key;
    key.type = type;
    if (tagged) {
        const QSizeF size = VQNPhotoManager::loadImageSize(segment);
        key.width = static_cast<int>(size.width());
        key.height = static_cast<int>(size.height());
        key.alignment = VQNPhotoManager::loadImageAlign(segment);
        key.margin = VQNPhotoManager::loadLeftMargin();
    } else {
        key.width = kFixedSide;
        key.height = kFixedSide;
        key.alignment = 1;
        key.margin = 0;
    }
    const bool cached = (type >= 0 && type <= 3) || type == 6;
    if (cached) {
        if (const std::optional<QByteArray> data = photos.getPrintImageData(key))
            return *data;
    }
    QImage image;
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
        image = photos.fetchPrinterImage(type + 1);
        break;
    case 4:
        image = barcodeImage(segment.mid(markerLength));
        break;
    case 5:
        image = templateQRImage(kind);
        break;
    case 6:
        image = VQStoreLogo::getStoreLogo();
        break;
    case 7: {
        const qsizetype http = segment.indexOf(QLatin1String("http"), std::max<qsizetype>(markerLength, 0));
        image = VQElectronicInvoiceManager::getInvoiceImageWithURL(http >= 0 ? segment.mid(http) : QString());
        break;
    }
    case 8:
        image = VQUserOption::thirdQRImage();
        break;
    default:
        return QByteArray();
    }
    const QByteArray data = VQImageDataTransverter::imageToThermalData(image, QSizeF(key.width, key.height), true,
                                                                       key.alignment, key.margin);
    if (cached)
        photos.setPrintImageData(data, key);
    return data;
}

bool VQPrintManager::isPrintImageWithPrintImage1State(bool image1, bool image2, bool image3, bool image4, bool bitmap,
                                                      bool qrURL, bool storeLogo, bool electronicInvoice, bool thirdQR)
{
    return image1 || image2 || image3 || image4 || bitmap || qrURL || storeLogo || electronicInvoice || thirdQR;
}

QByteArray VQPrintManager::getDataByBytesFromArray(const QList<long long>& numbers)
{
    return bytesFromNumbers(numbers);
}

void VQPrintManager::waitIdleForTesting()
{
    printReceiptQueue_->barrierSync([] {});
}
