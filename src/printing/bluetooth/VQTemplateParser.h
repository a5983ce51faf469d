#pragma once

#include "printing/PrintMarkup.h"
#include "printing/bluetooth/VQStringEncoding.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <stdexcept>

class VQCommandConfiguration;
class VQPrinterImageGenerator;

// Walks the objects of one Bluetooth print job and turns them into calls of
// two callbacks: data (kind 0 text, kind 1 image bytes) and commands (type 0 a
// printer command with its bytes, 1 open the cash drawer, 2 print if needed).
// The session sets the four printer fields before every job and printer; a
// parser is used by one job at a time, on the print queue.
class VQTemplateParser {
public:
    using DataBlock = std::function<void(int kind, const QString& text, const QByteArray& bytes)>;
    using CommandBlock = std::function<void(int type, const QString& command, const QByteArray& bytes)>;

    // "类型错误": an object of a kind the parser does not read. The job stops
    // there for that printer; what was sent stays sent.
    class TypeError : public std::runtime_error {
    public:
        explicit TypeError(const QString& reason);
        QString name() const { return QStringLiteral("类型错误"); }
        QString reason() const { return reason_; }

    private:
        QString reason_;
    };

    virtual ~VQTemplateParser();

    // The base parses nothing.
    virtual void parseObjects(const QVariantList& objects, const DataBlock& findDataBlock,
                              const CommandBlock& findCommandBlock);
    virtual QString className() const;

    void callStringDataBlock(const DataBlock& block, const QString& text) const;
    void callImageDataBlock(const DataBlock& block, const QByteArray& bytes) const;
    void callPrintCommand(const CommandBlock& block, const QString& command) const;
    void callCommandBlock(const CommandBlock& block, int type, const QString& command) const;
    QString getRealCommand(const QString& command) const;
    QByteArray encodeString(const QString& text) const;
    QByteArray getRealCommandEncodingData(const QString& command) const;

    VQStringEncoding stringEncoding = VQStringEncoding::GB18030;
    std::shared_ptr<const VQCommandConfiguration> commandConfiguration;
    std::shared_ptr<VQPrinterImageGenerator> printerImageGenerator;
    int btPrintType = 0; // 1 (labels): no framing
    // Which template's QR picture the QR marker prints.
    printmarkup::DocumentKind documentKind = printmarkup::DocumentKind::Receipt;
};
