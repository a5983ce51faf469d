#pragma once

#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/CoreTesting.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExtDao.h"
#include "printing/bluetooth/VQBluetoothPrinterService.h"
#include "printing/VQNPhotoManager.h"
#include "printing/VQNPrinterImageDao.h"
#include "printing/VQPrintManager.h"
#include "printing/VQTCPService.h"
#include "printing/VQTotalPrintService.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <ostream>

// A fresh database with the option and printer-image tables, one printer
// listening on 127.0.0.1, and every printer port pointing at it.
class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::resetForTesting();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
            ASSERT_TRUE(VQNPrinterImageDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserOptionDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserOptionExtDao::createTableWithDB(db));
        });
        printer = std::make_unique<testsupport::PrinterListener>();
        qputenv("LEDRIX_PRINTER_PORT", QByteArray::number(printer->port()));
        VQNPhotoManager::sharedInstance().resetForTesting();
        VQPrintManager::manager().bluetoothPrinterService().resetForTesting();
    }

    void TearDown() override
    {
        VQPrintManager::manager().waitIdleForTesting();
        VQPrintManager::manager().bluetoothPrinterService().resetForTesting();
        VQTotalPrintService::sharedInstance().resetForTesting();
        VQTCPService::sharedInstance().waitIdleForTesting();
        VQNPhotoManager::sharedInstance().resetForTesting();
        printer.reset();
        qunsetenv("LEDRIX_PRINTER_PORT");
        core::resetForTesting();
    }

    static void setOption(const QString& key, const QString& value)
    {
        ASSERT_TRUE(VQOptionDao::setOptionValue(value, key));
    }

    // Waits for the conversions and the links, then answers what came in.
    QByteArray printed()
    {
        VQPrintManager::manager().waitIdleForTesting();
        VQTotalPrintService::sharedInstance().waitIdleForTesting();
        EXPECT_TRUE(printer->waitForQuiet());
        return printer->allBytes();
    }

    std::unique_ptr<testsupport::PrinterListener> printer;
};

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Bytes written as hex text ("1B 40 0A").
inline QByteArray hexBytes(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// The bytes that end every printout: five CR LF, then feed and partial cut.
inline QByteArray feedAndCut() { return QByteArray("\r\n\r\n\r\n\r\n\r\n") + hexBytes("1D 56 42 00"); }
