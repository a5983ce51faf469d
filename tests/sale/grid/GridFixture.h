#pragma once

#include "../cartpanel/CartPanelFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "api/VQAPIDispatcher.h"
#include "core/options/VQOptionControl.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "stock/VQNAuditControl.h"
#include "stock/VQNCountControl.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QTest>
#include <QWidget>

namespace gridtest {

using platform::Decimal;

// The local schema, a signed-in cashier without rights beyond the front
// desk, the sale mode, stock not limiting sales, a picture base address that is refused.
class GridTest : public cartpaneltest::CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        VQAPIDispatcher::resetForTesting();
        // Refused as a picture host: no test reaches beyond loopback.
        qputenv("LEDRIX_IMAGE_URL", "http://img.example.com/storeimage");
        VQModeStatusHelper::setModeStatus(1);
    }
    void TearDown() override
    {
        testsupport::processEvents();
        VQNCountControl::removeAll();
        VQNAuditControl::removeAll();
        VQModeStatusHelper::setModeStatus(1);
        VQNTradeVersionControl::setVersion(0);
        VQOptionControl::resetForTesting();
        platform::UserDefaults::standard().remove(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey));
        platform::UserDefaults::standard().remove(QString::fromLatin1(VQOptionControl::ProductImageContentModeKey));
        qunsetenv("LEDRIX_IMAGE_URL");
        VQAPIDispatcher::resetForTesting();
        CartPanelTest::TearDown();
    }

    static void exec(const QString& sql)
    {
        bool ok = false;
        VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql); });
        ASSERT_TRUE(ok) << qPrintable(sql);
    }

    static void setDisplayType(int type)
    {
        platform::UserDefaults::standard().set(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey),
                                                    type);
        VQOptionControl::resetForTesting();
    }

    static void setImageContentMode(int mode)
    {
        platform::UserDefaults::standard().set(QString::fromLatin1(VQOptionControl::ProductImageContentModeKey),
                                                    mode);
        VQOptionControl::resetForTesting();
    }

    static void coverPhoto(const QString& barcode, const QString& path, bool cover = true)
    {
        static int next = 1;
        ASSERT_TRUE(insertRow(QStringLiteral("photo"), {{QStringLiteral("uid"), QString::number(9000 + next++)},
                                                        {QStringLiteral("path"), path},
                                                        {QStringLiteral("barcode"), barcode},
                                                        {QStringLiteral("isCover"), cover ? 1 : 0}}));
    }

    // Where screenshots for a reviewer go.
    static QString artifactPath(const QString& name)
    {
        QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QDir::temp().filePath(QStringLiteral("ledrix-test-artifacts"));
        QDir().mkpath(dir);
        return QDir(dir).filePath(name);
    }
};

} // namespace gridtest
