#include "StoreLoginFixture.h"

#include "account/VQWipeData.h"
#include "closing/VQCashierSigninAndSignoutSubmission.h"
#include "closing/VQHandOverHelper.h"
#include "core/database/VQOptionDao.h"
#include "account/VQNTradeVersionControl.h"
#include "core/options/VQAppContext.h"
#include "foundation/images/ImageCache.h"
#include "foundation/images/VQFileManager.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"
#include "printing/VQStoreLogo.h"
#include "sync/VQSyncDateSync.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace storelogin {
namespace {

// What a wipe removes from the user defaults (the store logo's key among them).
const QStringList kStoreKeys = {
    "RemarkListKey", "GuiderKey", "VerifoneSerialNumberKey", "CashierInfoListForNoSignout",
    "CashierInfoListForNoSignin", "StartDateForSearchBookingDatas", "EndDateForSearchBookingDatas",
    "SaveOnlinePayAndMemberRechargeInfoKey", "CashierLoginTimeForNOHandover", "CurrentProductInfoKey",
    "OptionPrintPurchase", "LastPullDataTime", "BusinessStartTimeKey", "PollInitData", "StoreLogoKey", "version",
};
// The wipe's stop of the services, in its order.
const QStringList kStops = {
    "OnlineOrderService cancelPolling", "SyncService cancelQuerySyncEntityKeys", "SyncService cancelAddSyncConfirmed",
    "PushChannelService stop", "LanServerService stop",
};

class WipeTest : public StoreLoginTest {
protected:
    // A signed-in store with something in every place the wipe empties.
    void fillTheDevice()
    {
        ASSERT_TRUE(loginModelTwo(demo.account, demo.cashiers.first().jobNumber, demo.cashiers.first().password).succeeded);
        VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(
            {{QStringLiteral("cashierJobNumber"), QStringLiteral("1002")},
             {QStringLiteral("cashierPassword"), QStringLiteral("pending-secret")},
             {QStringLiteral("loginDateTime"), QStringLiteral("2026-12-17 09:30:00")}},
            true);
        ASSERT_EQ(VQCashierSigninAndSignoutSubmission::pendingSignins().size(), 1);
        EXPECT_FALSE(VQCashierSigninAndSignoutSubmission::pendingSignins().first().contains(QStringLiteral("cashierPassword")));
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        for (const QString& key : kStoreKeys) {
            if (!defaults.contains(key))
                defaults.set(key, QStringLiteral("1"));
        }
        VQStoreLogo::setStoreLogo(QImage(4, 4, QImage::Format_RGB32));
        VQSyncDateSync::setSyncDate(QStringLiteral("2026-12-17 09:00:00"));
        ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("192.168.1.20"), QStringLiteral("vq_cook_house_ips1")));
        VQFileManager::createImageDirectorysIfNotExists();
        QFile cover(VQFileManager::coverImagesPath() + QStringLiteral("/1.jpg"));
        ASSERT_TRUE(cover.open(QIODevice::WriteOnly));
        cover.write("jpeg");
        cover.close();
        ImageCache::shared().storeImage(QStringLiteral("https://img.example.com/1.jpg"), QImage(2, 2, QImage::Format_RGB32),
                                        QByteArray("jpeg"));
        ASSERT_FALSE(VQCashierDao::findAll().isEmpty());
        journal->clear();
    }

    static void expectWiped()
    {
        EXPECT_EQ(VQNTradeVersionControl::version(), 1024);
        VQNTradeVersionControl::waitForStoredVersion(); // its queue removes "version"
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        for (const QString& key : kStoreKeys)
            EXPECT_FALSE(defaults.contains(key)) << key.toStdString();
        EXPECT_EQ(VQSyncDateSync::getSyncDate(), QStringLiteral("3099-01-01 00:00:00"));
        for (const QString& folder : {VQFileManager::originalImagesPath(), VQFileManager::imagesPath(),
                                      VQFileManager::coverImagesPath()})
            EXPECT_FALSE(QDir(folder).exists()) << folder.toStdString();
        EXPECT_TRUE(ImageCache::shared().imageForKey(QStringLiteral("https://img.example.com/1.jpg")).isNull());
        // A pending sign-in's password goes with it.
        QFile keychain(platform::Keychain::filePath());
        if (keychain.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(keychain.readAll().contains(QByteArray("pending-secret").toBase64()));
        }
    }
};

TEST_F(WipeTest, WipeForgetsTheStore)
{
    fillTheDevice();
    platform::UserDefaults::standard().set(QStringLiteral("version"), 1);

    VQWipeData::wipeDatas();

    expectWiped();
    EXPECT_EQ(journal->calls().mid(0, kStops.size()), kStops);
    EXPECT_TRUE(options().isEmpty()) << options().keys().join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(VQCashierDao::findAll().isEmpty());
    // The context keeps the account for the next login, not the store.
    EXPECT_FALSE(VQNUserLoginViewModel::isLogin());
    EXPECT_FALSE(VQAppContext::getCashier());
    EXPECT_TRUE(VQAppContext::getSyncDate().isEmpty());
    EXPECT_EQ(VQAppContext::getUsername(), demo.account);
    EXPECT_FALSE(platform::Keychain::getString(QString::fromLatin1(VQAppContext::kJobPasswordKey)).has_value());
}

TEST_F(WipeTest, ChangedAreaSignsInAgainAfterTheWipe)
{
    fillTheDevice();
    cloud->addAccount(demo.account, demo.password, 2);
    VQAppContext::setIsReLogin(true);
    prompts = testsupport::ScriptedPrompts::install();

    const Outcome outcome = run([](VQNUserLoginViewModel& vm) { vm.reLogin(); });

    ASSERT_TRUE(outcome.succeeded) << alerts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(outcome.progress.first(), 0.01);
    const QStringList calls = journal->calls();
    const qsizetype wipe = calls.indexOf(kStops.first());
    ASSERT_GE(wipe, 0) << calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(calls.mid(wipe, kStops.size()), kStops);
    // Wiped, then signed in again in the new area with the same cashier.
    EXPECT_FALSE(options().contains(QStringLiteral("vq_cook_house_ips1")));
    EXPECT_FALSE(QDir(VQFileManager::coverImagesPath()).exists());
    EXPECT_EQ(VQAppContext::getAreaId(), 2);
    EXPECT_FALSE(VQNUserLoginViewModel::isReLogin());
    EXPECT_FALSE(VQAppContext::getIsReLogin());
    EXPECT_EQ(options().value(QStringLiteral("vq_area_id")), QStringLiteral("2"));
    EXPECT_EQ(VQAppContext::getJobPassword(), demo.cashiers.first().password);
    EXPECT_EQ(VQAppContext::getPassword(), demo.password);
    ASSERT_TRUE(VQAppContext::getCashier());
    EXPECT_TRUE(outcome.skipCashierLogin);
}

TEST_F(WipeTest, ReLoginWithAFailingStoreLoginReturnsToTheForm)
{
    fillTheDevice();
    cloud->injectFault(QStringLiteral("cashier/quick/signin"), testsupport::StandinCloud::Fault::error(1004, QStringLiteral("工号或密码错误")));
    prompts = testsupport::ScriptedPrompts::install();

    const Outcome outcome = run([](VQNUserLoginViewModel& vm) { vm.reLogin(); });

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.progress.last(), 0);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("|工号或密码错误|确定")});
    expectWiped();
}

TEST_F(WipeTest, StartNetServicesStartsTheLanServerOnlyOnAHost)
{
    for (const bool host : {false, true}) {
        VQAppContext::setClientMode(host ? 0 : 1);
        journal->clear();
        VQWipeData::startNetServices();
        ASSERT_TRUE(testsupport::waitUntil([&] { return journal->count(QStringLiteral("OnlineOrderService followPollingSettings")) == 1; }));
        testsupport::processEvents();
        EXPECT_EQ(journal->calls().first(), QStringLiteral("MessageCentreService queryNotifiCations"));
        EXPECT_EQ(journal->count(QStringLiteral("LanServerService start")), host ? 1 : 0) << host;
    }
}

} // namespace
} // namespace storelogin
