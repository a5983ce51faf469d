#include "CoreFixture.h"
#include "FormListener.h"

#include "account/VQCashier.h"
#include "api/VQWebReportRequest.h"
#include "core/support/SupportSettings.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQDeviceInfo.h"
#include "core/database/VQOptionDao.h"
#include "core/support/VQWebReportOper.h"
#include "platform/dispatch/Clock.h"
#include "support/EventLoop.h"

#include <QCoreApplication>

namespace usageeventstest {

using coretest::FormListener;

class UsageEventTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
        SupportSettings::setOverride(QStringLiteral("LEDRIX_USAGE_REPORT_URL"), listener.baseUrl() + QLatin1Char('/'));
        QCoreApplication::setApplicationVersion(QStringLiteral("8.2.1"));
    }
    void TearDown() override
    {
        SupportSettings::clearOverrides();
        QCoreApplication::setApplicationVersion(QString());
        platform::Clock::setReal();
        CoreTest::TearDown();
    }

    FormListener::Request send(const QString& key, const QString& value)
    {
        const int before = listener.answered();
        VQWebReportRequest::simpleReportWithKey(key, value);
        EXPECT_TRUE(testsupport::waitUntil([&] { return listener.answered() == before + 1; }));
        return listener.requests().value(before);
    }

    FormListener listener;
};

TEST_F(UsageEventTest, AnEventCarriesItsFieldsInOrderWithAndWithoutAStoreAndCashier)
{
    const FormListener::Request anonymous = send(kWebReportCheckoutKey, QStringLiteral("1"));
    EXPECT_EQ(anonymous.path, QStringLiteral("/datareport/simple/web_report"));
    EXPECT_EQ(anonymous.names(),
              (QStringList{QStringLiteral("reportKey"), QStringLiteral("deviceUid"), QStringLiteral("version"),
                           QStringLiteral("channel"), QStringLiteral("visitorUid"), QStringLiteral("traceId"),
                           QStringLiteral("value")}));
    EXPECT_EQ(anonymous.field(QStringLiteral("reportKey")), QStringLiteral("12000003"));
    EXPECT_EQ(anonymous.field(QStringLiteral("deviceUid")), VQDeviceInfo::deviceNumber());
    EXPECT_EQ(anonymous.field(QStringLiteral("version")), QStringLiteral("8.2.1"));
    EXPECT_EQ(anonymous.field(QStringLiteral("channel")), QStringLiteral("Mac"));
    EXPECT_EQ(anonymous.field(QStringLiteral("visitorUid")), QStringLiteral("0"));
    EXPECT_EQ(anonymous.field(QStringLiteral("value")), QStringLiteral("1"));

    VQAppContext::setUserid(QStringLiteral("10086"));
    auto cashier = std::make_shared<VQCashier>();
    cashier->code = QStringLiteral("1001");
    const std::int64_t expectedVisitor = 9007199254740993; // beyond a double's exact range
    cashier->uid = expectedVisitor;
    VQAppContext::setCashier(cashier);
    const FormListener::Request signedIn = send(kWebReportProductQuantityKey, QStringLiteral("2.500000"));
    EXPECT_EQ(signedIn.names(),
              (QStringList{QStringLiteral("reportKey"), QStringLiteral("deviceUid"), QStringLiteral("version"),
                           QStringLiteral("channel"), QStringLiteral("userId"), QStringLiteral("visitorUid"),
                           QStringLiteral("traceId"), QStringLiteral("value")}));
    EXPECT_EQ(signedIn.field(QStringLiteral("reportKey")), QStringLiteral("12000006"));
    EXPECT_EQ(signedIn.field(QStringLiteral("userId")), QStringLiteral("10086"));
    EXPECT_EQ(signedIn.field(QStringLiteral("visitorUid")), QString::number(expectedVisitor));
    EXPECT_EQ(signedIn.field(QStringLiteral("value")), QStringLiteral("2.500000"));

    // A fresh trace id for every event.
    bool ok1 = false;
    bool ok2 = false;
    const qint64 trace1 = anonymous.field(QStringLiteral("traceId")).toLongLong(&ok1);
    const qint64 trace2 = signedIn.field(QStringLiteral("traceId")).toLongLong(&ok2);
    EXPECT_TRUE(ok1 && ok2);
    EXPECT_NE(trace1, trace2);
}

TEST_F(UsageEventTest, MeasurementsFollowTheClockAndTheScans)
{
    platform::Clock::setManual(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    VQWebReportOper::resetForTesting();

    // Before any product: measured from the first use.
    platform::Clock::advanceSeconds(2.5);
    EXPECT_EQ(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart(), 2500);

    VQWebReportOper::setFirstProductToShoppingCartTime();
    platform::Clock::advanceSeconds(1.9999);
    EXPECT_EQ(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart(), 1999);

    for (int i = 0; i < 3; ++i)
        VQWebReportOper::increaseProductQuantityByScan();
    EXPECT_EQ(VQWebReportOper::productQuantityByScan(), 3);
    VQWebReportOper::zeroProductQuantityByScan();
    EXPECT_EQ(VQWebReportOper::productQuantityByScan(), 0);
    // Zeroing the scans leaves the first-product time alone.
    platform::Clock::advanceSeconds(1);
    EXPECT_EQ(VQWebReportOper::timeConsumingSinceFirstProductToShoppingCart(), 2999);
}

} // namespace usageeventstest
