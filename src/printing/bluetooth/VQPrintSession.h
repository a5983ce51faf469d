#pragma once

#include "printing/PrintMarkup.h"
#include "printing/bluetooth/VQPrintDataQueue.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <mutex>

class VQCommonPrinting;
class VQTemplateParser;
namespace platform {
class DispatchQueue;
}

// Every Bluetooth print job passes through here: the printers serving the
// job's type are chosen on the caller's thread, then, on the serial print
// queue, the job is parsed once per printer into that printer's buffer and
// the printer sends it. Jobs never overlap and print in submission order.
class VQPrintSession : public std::enable_shared_from_this<VQPrintSession> {
public:
    using Printers = QList<std::shared_ptr<VQCommonPrinting>>;
    using Completion = std::function<void()>;

    // How one submission is parsed; fixed when it is submitted.
    struct JobMode {
        std::shared_ptr<VQTemplateParser> parser;
        bool rawLabels = false; // each object goes to the printer as bytes
        printmarkup::DocumentKind kind = printmarkup::DocumentKind::Receipt;
    };

    VQPrintSession();
    virtual ~VQPrintSession();
    VQPrintSession(const VQPrintSession&) = delete;
    VQPrintSession& operator=(const VQPrintSession&) = delete;

    // Any thread; returns at once. Nothing happens (and the completion is not
    // called) for an empty list or when no printer serves the type; else the
    // completion runs on the main queue after the job.
    void printWithObjects(const QVariantList& objects, int bluetoothPrinterType, const JobMode& mode,
                          Completion completion = {});

    void addObjectsInQueue(const QVariantList& objects, const Printers& printers);
    void printWithPrintData(const VQPrintData& data, const std::shared_ptr<VQCommonPrinting>& printer,
                            int bluetoothPrinterType, const JobMode& mode);
    void prepareWorkForPrinter(const std::shared_ptr<VQCommonPrinting>& printer, int bluetoothPrinterType);
    void endWorkForPrinter(const std::shared_ptr<VQCommonPrinting>& printer);

    // Every printer the link layer knows, connected or not; replaced whole.
    Printers printers() const;
    void setPrinters(Printers printers);

    // Whether a printer of role code `userPrintType` serves print type `type`
    // (a type outside 0-3 is served by every printer).
    static bool servesType(int userPrintType, int type);

    // Tests: waits until the jobs submitted so far have printed.
    void waitIdleForTesting();

protected:
    virtual void _prepareWorkForPrinter(const std::shared_ptr<VQCommonPrinting>&, int) {}
    virtual void _endWorkForPrinter(const std::shared_ptr<VQCommonPrinting>&) {}

private:
    std::shared_ptr<platform::DispatchQueue> printQueue_;
    mutable std::mutex printersMutex_;
    Printers printers_;
    VQPrintDataQueue dataQueue_; // print queue only
};
