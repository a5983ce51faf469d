#include "printing/bluetooth/VQPrintSession.h"

#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintingSettings.h"
#include "printing/bluetooth/VQCommonPrinting.h"
#include "printing/bluetooth/VQTemplateParser.h"

#include <QMetaType>

#include <array>
#include <utility>

VQCommonPrinting::~VQCommonPrinting() = default;

VQPrintSession::VQPrintSession()
    : printQueue_(platform::DispatchQueue::serial(QStringLiteral("print queue"), platform::DispatchQueue::AtQuit::Drop))
{
}

VQPrintSession::~VQPrintSession() = default;

bool VQPrintSession::servesType(int userPrintType, int type)
{
    // Role codes by print type: 0 receipts and documents, 1 labels, 2 none, 3 label-control pages.
    static constexpr std::array<std::array<int, 8>, 4> roles{{
        {2, 5, 7, 10, 11, 13, 14, 15},
        {1, 5, 6, 8, 11, 12, 14, 15},
        {3, 6, 7, 9, 12, 13, 14, 15},
        {4, 8, 9, 10, 11, 12, 13, 15},
    }};
    if (type < 0 || type > 3)
        return true;
    for (int role : roles[static_cast<std::size_t>(type)])
        if (role == userPrintType)
            return true;
    return false;
}

VQPrintSession::Printers VQPrintSession::printers() const
{
    std::lock_guard lock(printersMutex_);
    return printers_;
}

void VQPrintSession::setPrinters(Printers printers)
{
    std::lock_guard lock(printersMutex_);
    printers_ = std::move(printers);
}

void VQPrintSession::printWithObjects(const QVariantList& objects, int bluetoothPrinterType, const JobMode& mode,
                                      Completion completion)
{
    if (objects.isEmpty())
        return;
    Printers chosen;
    for (const auto& printer : printers())
        if (printer && servesType(printer->userPrintType(), bluetoothPrinterType))
            chosen.append(printer);
    if (chosen.isEmpty())
        return;
    std::weak_ptr<VQPrintSession> weakSession = weak_from_this();
    printQueue_->async([weakSession, objects, bluetoothPrinterType, chosen, mode, completion = std::move(completion)] {
        if (const auto session = weakSession.lock()) {
            session->addObjectsInQueue(objects, chosen);
            const auto datas = session->dataQueue_.pop();
            for (const auto& printer : chosen) {
                for (const auto& data : datas) {
                    session->prepareWorkForPrinter(printer, bluetoothPrinterType);
                    session->printWithPrintData(*data, printer, bluetoothPrinterType, mode);
                    session->endWorkForPrinter(printer);
                }
            }
        }
        if (completion)
            platform::dispatchMain(completion);
    });
}

void VQPrintSession::addObjectsInQueue(const QVariantList& objects, const Printers&)
{
    auto data = std::make_shared<VQPrintData>();
    data->data = objects;
    dataQueue_.append(std::move(data));
}

void VQPrintSession::printWithPrintData(const VQPrintData& data, const std::shared_ptr<VQCommonPrinting>& printer,
                                        int bluetoothPrinterType, const JobMode& mode)
{
    if (!printer->doesPrinterWork()) {
        if (printer->shouldSaveDataWhenPrinterNotWork())
            dataQueue_.append(std::make_shared<VQPrintData>(data));
        return;
    }
    if (mode.rawLabels) {
        for (const QVariant& object : data.data)
            printer->sendData(object.typeId() == QMetaType::QByteArray ? object.toByteArray()
                                                                        : encodeWithStringEncoding(object.toString(), printer->stringEncoding()));
        return;
    }
    if (!mode.parser)
        return;
    VQTemplateParser& parser = *mode.parser;
    parser.commandConfiguration = printer->commandConfiguration();
    parser.stringEncoding = printer->stringEncoding();
    parser.printerImageGenerator = printer->printerImageGenerator();
    parser.btPrintType = bluetoothPrinterType;
    parser.documentKind = mode.kind;
    try {
        parser.parseObjects(
            data.data,
            [&printer](int kind, const QString&, const QByteArray& bytes) {
                if ((kind == 0 || kind == 1) && !bytes.isEmpty())
                    printer->sendData(bytes);
            },
            [&printer](int type, const QString& command, const QByteArray& bytes) {
                if (type == 0 && !bytes.isEmpty())
                    printer->sendCommand(bytes, command);
                else if (type == 1)
                    printer->openCashbox();
                else if (type == 2)
                    printer->printIfNeeded();
            });
    } catch (const VQTemplateParser::TypeError& error) {
        // Ends this job for this printer only; what was parsed still prints.
        qCWarning(lcPrinting) << error.name() << error.reason();
    }
}

void VQPrintSession::prepareWorkForPrinter(const std::shared_ptr<VQCommonPrinting>& printer, int bluetoothPrinterType)
{
    printer->prepareWorkWithType(bluetoothPrinterType);
    _prepareWorkForPrinter(printer, bluetoothPrinterType);
}

void VQPrintSession::endWorkForPrinter(const std::shared_ptr<VQCommonPrinting>& printer)
{
    _endWorkForPrinter(printer);
    printer->endWork();
}

void VQPrintSession::waitIdleForTesting()
{
    printQueue_->sync([] {});
}
