#include "CoreFixture.h"

#include "account/VQCashier.h"
#include "core/options/DeviceModelName.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQDeviceInfo.h"
#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQUser.h"
#include "members/VQGlobalVariableManager.h"
#include "members/VQMember.h"
#include "platform/foundation/Keychain.h"

#include <QRegularExpression>

#include <thread>
#include <vector>

namespace {

class ContextTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQOptionDao::createTableWithDB(db)); });
    }

    // Waits for queued writes (a read queues behind them), then restarts.
    static void flushAndRestart()
    {
        VQAppContext::getUsername();
        restart();
    }

    static QString option(const char* key) { return VQOptionDao::optionValueForKey(QString::fromUtf8(key)); }
};

TEST_F(ContextTest, FirstStartWritesDefaultsAndMakesADeviceNumber)
{
    EXPECT_TRUE(VQAppContext::getUsername().isNull());
    EXPECT_TRUE(VQAppContext::getJobNumber().isNull());
    EXPECT_FALSE(VQAppContext::isLogin());
    EXPECT_TRUE(VQAppContext::getIsHost());
    EXPECT_EQ(VQAppContext::getAreaId(), 2147483647);

    EXPECT_EQ(option("vq_receipt_count"), QStringLiteral("1"));
    EXPECT_FALSE(option("vq_epson_ips").isEmpty());
    for (const char* key : {"销售金额", "营业实收", "按订单类型统计", "按会员统计", "按配送方式统计", "总收入", "总现金", "支付明细"})
        EXPECT_EQ(option(key), QStringLiteral("1")) << key;
    for (const char* key : {"储值明细", "挂单明细", "预订明细", "收支明细"})
        EXPECT_EQ(option(key), QStringLiteral("0")) << key;
    EXPECT_EQ(option("进货前先选择供货商"), QStringLiteral("1"));

    const std::optional<QString> number = platform::Keychain::getString(QStringLiteral("DeviceNumber"));
    ASSERT_TRUE(number.has_value());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(*number).hasMatch()) << number->toStdString();
    EXPECT_EQ(VQDeviceInfo::deviceNumber(), *number);

    // A second start keeps what is there.
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("3"), QStringLiteral("vq_receipt_count")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("销售金额")));
    restart();
    VQAppContext::getUsername();
    EXPECT_EQ(option("vq_receipt_count"), QStringLiteral("3"));
    EXPECT_EQ(option("销售金额"), QStringLiteral("0"));
    EXPECT_EQ(VQDeviceInfo::deviceNumber(), *number);
}

TEST_F(ContextTest, DeviceModeFollowsTheStoredRole)
{
    const struct {
        QString role;
        std::int64_t mode;
    } cases[] = {
        {QString(), 0}, {QStringLiteral("host"), 0}, {QStringLiteral("client"), 1},
        {QStringLiteral("self-help"), 2}, {QStringLiteral(""), 2}, {QStringLiteral("Host"), 2},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(VQOptionDao::setOptionValue(c.role, QStringLiteral("vq_is_host")));
        restart();
        EXPECT_EQ(VQAppContext::getClientMode(), c.mode) << c.role.toStdString();
        EXPECT_EQ(VQAppContext::getIsHost(), c.mode == 0);
        EXPECT_EQ(VQAppContext::getIsClient(), c.mode == 1);
        EXPECT_EQ(VQAppContext::getIsSelfHelp(), c.mode == 2);
    }
}

TEST_F(ContextTest, WritesAreSeenByLaterReadsOnAnyThreadAndSurviveARestart)
{
    std::thread writer([] {
        VQAppContext::setUsername(QStringLiteral("store"));
        VQAppContext::setPassword(QStringLiteral("secret"));
        VQAppContext::setUserid(QStringLiteral("u1"));
        VQAppContext::setJobNumber(QStringLiteral("007"));
        VQAppContext::setJobPassword(QStringLiteral("cashier-secret"));
        VQAppContext::setSyncDate(QStringLiteral("2024-01-02 03:04:05"));
        VQAppContext::setIsMasterAccount(true);
        VQAppContext::setIsChainStore(true);
        VQAppContext::setAreaId(-5);
    });
    writer.join();
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("store"));
    EXPECT_TRUE(VQAppContext::isLogin());

    flushAndRestart();

    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("store"));
    EXPECT_EQ(VQAppContext::getPassword(), QStringLiteral("secret"));
    EXPECT_EQ(VQAppContext::getUserid(), QStringLiteral("u1"));
    EXPECT_EQ(VQAppContext::getJobNumber(), QStringLiteral("007"));
    EXPECT_EQ(VQAppContext::getJobPassword(), QStringLiteral("cashier-secret"));
    EXPECT_EQ(VQAppContext::getSyncDate(), QStringLiteral("2024-01-02 03:04:05"));
    EXPECT_TRUE(VQAppContext::getIsMasterAccount());
    EXPECT_TRUE(VQAppContext::getIsChainStore());
    EXPECT_EQ(VQAppContext::getAreaId(), -5);
    EXPECT_EQ(option("vq_area_id"), QStringLiteral("-5"));
    EXPECT_EQ(option("vq_is_master"), QStringLiteral("1"));
    // Passwords live in the keychain, not in the option table.
    EXPECT_TRUE(option("vq_user_password").isNull());
    EXPECT_TRUE(option("vq_job_password").isNull());
    EXPECT_EQ(platform::Keychain::getString(QStringLiteral("vq_user_password")), QStringLiteral("secret"));
}

TEST_F(ContextTest, PasswordsFromOptionRowsMoveToTheKeychain)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("legacy"), QStringLiteral("vq_user_password")));
    restart();
    EXPECT_EQ(VQAppContext::getPassword(), QStringLiteral("legacy"));
    EXPECT_TRUE(option("vq_user_password").isNull());
    EXPECT_EQ(platform::Keychain::getString(QStringLiteral("vq_user_password")), QStringLiteral("legacy"));
}

TEST_F(ContextTest, StoredFlagsOtherThanOneReadAsOff)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("true"), QStringLiteral("vq_is_master")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("true"), QStringLiteral("vq_is_chainstore")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("12abc"), QStringLiteral("vq_area_id")));
    restart();
    EXPECT_FALSE(VQAppContext::getIsMasterAccount());
    EXPECT_FALSE(VQAppContext::getIsChainStore());
    EXPECT_EQ(VQAppContext::getAreaId(), 12);
}

TEST_F(ContextTest, ClearingForgetsTheSessionAndTheCredentials)
{
    auto cashier = std::make_shared<VQCashier>();
    cashier->code = QStringLiteral("007");
    VQAppContext::setUsername(QStringLiteral("store"));
    VQAppContext::setPassword(QStringLiteral("secret"));
    VQAppContext::setJobPassword(QStringLiteral("cashier-secret"));
    VQAppContext::setUserid(QStringLiteral("u1"));
    VQAppContext::setSyncDate(QStringLiteral("d"));
    VQAppContext::setCashier(cashier);

    ASSERT_TRUE(VQAppContext::getCashier());
    EXPECT_EQ(VQAppContext::getCashier()->code, QStringLiteral("007"));

    VQAppContext::clearAppContext();

    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("store"));
    EXPECT_TRUE(VQAppContext::getUserid().isNull());
    EXPECT_TRUE(VQAppContext::getSyncDate().isNull());
    EXPECT_FALSE(VQAppContext::getCashier());
    EXPECT_TRUE(VQAppContext::getPassword().isNull());
    EXPECT_TRUE(VQAppContext::getJobPassword().isNull());
    EXPECT_FALSE(VQAppContext::isLogin());
    EXPECT_FALSE(platform::Keychain::getString(QStringLiteral("vq_user_password")).has_value());
    EXPECT_FALSE(platform::Keychain::getString(QStringLiteral("vq_job_password")).has_value());
}

TEST_F(ContextTest, AbsentAccountLogsOutAndClearsTheOption)
{
    VQAppContext::setUsername(QStringLiteral("store"));
    VQAppContext::syncPassword(QStringLiteral(""));
    EXPECT_TRUE(VQAppContext::isLogin()); // an empty password counts as present
    VQAppContext::setUsername(QString());
    EXPECT_FALSE(VQAppContext::isLogin());
    EXPECT_TRUE(option("vq_user_name").isNull());

    VQUser user;
    user.account = QStringLiteral("other");
    VQAppContext::syncLoadWithUser(&user);
    VQAppContext::syncLoadWithUser(nullptr);
    EXPECT_EQ(VQAppContext::getUsername(), QStringLiteral("other"));
    EXPECT_EQ(VQAppContext::getPassword(), QStringLiteral(""));
}

TEST_F(ContextTest, DeviceNumberIsMadeOnceAndKeptInTheKeychain)
{
    std::vector<QString> numbers(8);
    std::vector<std::thread> threads;
    for (auto& slot : numbers)
        threads.emplace_back([&slot] { slot = VQDeviceInfo::deviceNumber(); });
    for (auto& thread : threads)
        thread.join();
    for (const auto& n : numbers)
        EXPECT_EQ(n, numbers[0]);
    EXPECT_EQ(numbers[0].size(), 40);

    // A number of another form found in the keychain is answered unchanged.
    const QString foreign = QStringLiteral("123e4567-e89b-12d3-a456-426614174000");
    platform::Keychain::setString(QStringLiteral("DeviceNumber"), foreign);
    EXPECT_EQ(VQDeviceInfo::deviceNumber(), numbers[0]); // held in memory for the process
    restart();
    EXPECT_EQ(VQDeviceInfo::deviceNumber(), foreign);
    EXPECT_FALSE(VQDeviceInfo::systemModel().isEmpty());
}

TEST(DeviceModelNameTest, MachineIdentifiersMapToModelNames)
{
    const struct {
        const char* machine;
        const char* name;
    } cases[] = {
        {"x86_64", "Simulator"}, {"i386", "Simulator"},     {"iPad8,3", "iPadPro_11"},
        {"iPad7,5", "iPad_6th"}, {"iPad6,11", "iPad_5th"}, {"AudioAccessory1,2", "HomePod"},
        {"ipad7,5", "ipad7,5"},  {"aarch64", "aarch64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceModelName::nameForMachine(QString::fromLatin1(c.machine)), QString::fromLatin1(c.name));
    EXPECT_FALSE(DeviceModelName::getDeviceName().isEmpty());
}

TEST(GlobalVariableManagerTest, AbsentMemberKeepsThePreviousOne)
{
    VQMember member;
    member.uid = 42;
    VQGlobalVariableManager::setLastMember(member);
    VQGlobalVariableManager::setLastMember(std::nullopt);
    ASSERT_TRUE(VQGlobalVariableManager::getLastMember().has_value());
    EXPECT_EQ(VQGlobalVariableManager::getLastMember()->uid, 42);
}

} // namespace
