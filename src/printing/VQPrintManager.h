#pragma once

#include "printing/PrintMarkup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class VQBluetoothPrinterService;
class VQLocalShoppingCard;
class VQOrder;
class VQPayInfo;
namespace platform {
class DispatchQueue;
}

// The one way printed documents reach the printers: receipts and
// pre-statements (margin, copies, drawer kick), ready-made job lists to a
// network printer address or to the Bluetooth printers, the drawer alone, and
// the printer bytes of the image markers. Every operation only schedules: no
// caller waits for a printer, and no failure reaches the caller.
class VQPrintManager {
public:
    // Renders the whole document as one markup string; runs on the print queue.
    using TextRenderer = std::function<QString()>;

    static VQPrintManager& manager();

    // Kept for the life of the process.
    VQBluetoothPrinterService& bluetoothPrinterService();

    using ShoppingCards = QList<std::shared_ptr<VQLocalShoppingCard>>;

    // The sale receipt job: the text is the sale receipt of the order
    // (VQTicketPrint), rendered on the receipt queue from copies of what is
    // handed in. Jobs run one at a time, in the order given.
    void printReceiptWithOrder(std::shared_ptr<const VQOrder> order, std::shared_ptr<const VQPayInfo> info,
                               ShoppingCards shoppingCardList, bool isOpenDrawer, bool isPatchPrint);
    // The pre-statement job: the same way as a receipt, with the text of
    // VQPreStatementPrint; its QR marker prints the pre-statement's own picture.
    void printPreStatementWithOrder(std::shared_ptr<const VQOrder> order, std::shared_ptr<const VQPayInfo> info,
                                    ShoppingCards shoppingCardList, bool isOpenDrawer, bool isPatchPrint);
    // The same jobs for any ready renderer.
    void printReceiptWithRenderer(TextRenderer render, bool isOpenDrawer);
    void printPreStatementWithRenderer(TextRenderer render, bool isOpenDrawer);

    // Margin, copies ("vq_receipt_count"; absent or empty is one) and the drawer
    // kick in front of the first copy.
    static QStringList receiptJobs(const QString& text, bool isOpenDrawer);

    static void openDrawer();
    // To the network receipt printer of "vq_epson_ips" (nothing when empty).
    static void printWithReceiptStrings(const QStringList& jobs,
                                        printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    void processNetPrinterWithReceiptStrings(const QStringList& jobs,
                                             printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    // To the network printer at `ip` (nothing when empty).
    static void printCommomStringsExcludeBluetooth(const QStringList& jobs, const QString& ip,
                                                   printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    static void printBluetooth(const QStringList& jobs, int type,
                               printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    static void printBluetooth(const QStringList& jobs, int type, bool isNewLabelTemplate);
    static void canPrintWithBluetoothService(const std::function<void(VQBluetoothPrinterService&)>& print);
    static void canPrintWithBluetoothService(const std::function<void(VQBluetoothPrinterService&)>& print,
                                             const std::function<void()>& cannotPrint);

    // The printer bytes of an image marker of `type` found in `segment`;
    // `markerLength` is the marker's length (barcode and invoice texts follow
    // it). Empty when the picture is missing. Called on print queues only.
    static QByteArray getDatasByPrintImageType(int type, const QString& segment, qsizetype markerLength,
                                               printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt);
    static bool isPrintImageWithPrintImage1State(bool image1, bool image2, bool image3, bool image4, bool bitmap,
                                                 bool qrURL, bool storeLogo, bool electronicInvoice, bool thirdQR);
    static QByteArray getDataByBytesFromArray(const QList<long long>& numbers);

    // Tests: waits for the scheduled receipt jobs.
    void waitIdleForTesting();

    VQPrintManager(const VQPrintManager&) = delete;
    VQPrintManager& operator=(const VQPrintManager&) = delete;

private:
    VQPrintManager();
    void scheduleJob(TextRenderer render, bool isOpenDrawer, printmarkup::DocumentKind kind);

    std::shared_ptr<platform::DispatchQueue> printReceiptQueue_;
    std::shared_ptr<VQBluetoothPrinterService> bluetoothPrinterService_;
};
