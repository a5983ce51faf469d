#pragma once

#include "printing/bluetooth/VQStringEncoding.h"

#include <QByteArray>
#include <QString>

#include <memory>

class VQCommandConfiguration;
class VQPrinterImageGenerator;

// What a printer offers the print session: its buffer inputs, its role code
// and the encoding, command configuration and image generator its jobs are
// parsed with. The last three operations are optional (default bodies).
class VQCommonPrinting {
public:
    virtual ~VQCommonPrinting();

    virtual bool doesPrinterWork() = 0;
    virtual void sendCommand(const QByteArray& command, const QString& commandString) = 0;
    virtual void sendData(const QByteArray& data) = 0;
    virtual void printIfNeeded() = 0;
    virtual void openCashbox() = 0;
    virtual int userPrintType() const = 0;
    virtual void setUserPrintType(int userPrintType) = 0;
    virtual VQStringEncoding stringEncoding() const = 0;
    virtual std::shared_ptr<const VQCommandConfiguration> commandConfiguration() const = 0;
    virtual std::shared_ptr<VQPrinterImageGenerator> printerImageGenerator() const = 0;

    virtual void prepareWorkWithType(int) {}
    virtual bool shouldSaveDataWhenPrinterNotWork() { return false; }
    virtual void endWork() {}
};
