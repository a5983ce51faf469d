#include "account/AccountFixture.h"

#include "account/rights/VQCashierAuthControl.h"
#include "account/rights/VQCashierAuthDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "core/options/VQAppContext.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/WidgetPrompts.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

// A named namespace: the test programs build in unity batches.
namespace rightspromptsscreentest {

// The override chain shown with the real prompt widgets.
class RightsPromptsScreenTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQCashierAuthDao::createTableWithDB(db)); });
        window.setRootViewController(new platform::ui::ViewController);
        window.resize(1024, 768);
        window.makeKeyAndVisible();
        platform::Prompts::install(std::make_shared<platform::ui::WidgetPrompts>());
    }
    void TearDown() override
    {
        platform::Prompts::install(nullptr);
        testsupport::processEvents();
        AccountTest::TearDown();
    }

    template <class T>
    T* visible(const char* name) const
    {
        for (T* widget : window.findChildren<T*>(QString::fromLatin1(name))) {
            if (widget->isVisible())
                return widget; // an answered prompt lingers hidden until it is deleted
        }
        return nullptr;
    }
    QPushButton* button(const QString& title) const
    {
        for (QPushButton* b : window.findChildren<QPushButton*>(QStringLiteral("PromptButton"))) {
            if (b->text() == title && b->isVisible())
                return b;
        }
        return nullptr;
    }
    // Types into the override prompt on screen and confirms.
    void grantWith(const char* job, const char* password)
    {
        ASSERT_TRUE(testsupport::waitUntil([&] { return visible<QLineEdit>("PromptAccountField") != nullptr; }));
        QLineEdit* account = visible<QLineEdit>("PromptAccountField");
        QLineEdit* secret = visible<QLineEdit>("PromptPasswordField");
        ASSERT_TRUE(secret);
        EXPECT_EQ(account->placeholderText(), QStringLiteral("工号"));
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
        QTest::keyClicks(account, QString::fromUtf8(job));
        QTest::keyClicks(secret, QString::fromUtf8(password));
        QTest::mouseClick(button(QStringLiteral("确定")), Qt::LeftButton);
    }

    platform::ui::Window window;
};

TEST_F(RightsPromptsScreenTest, AColleagueGrantsTheCashDrawerThroughTheRealPrompts)
{
    seed(cashierJson(501, QStringLiteral("1001"), QStringLiteral("Pw0")));
    seed(cashierJson(602, QStringLiteral("3003"), QStringLiteral("Pw3")));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQCashierAuthDao::saveJsonData(
            QJsonObject{{QStringLiteral("sdkCashier"), QJsonObject{{QStringLiteral("uid"), 602}}},
                        {QStringLiteral("sdkAuth"),
                         QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(cashierauth::kOpenCashDrawer)},
                                     {QStringLiteral("name"), QStringLiteral("开启钱箱")}}},
                        {QStringLiteral("enable"), true}},
            db));
    });
    VQAppContext::setCashier(VQCashierDao::findByUid(501));

    std::optional<std::int64_t> grantedBy;
    VQCashierAuthControl::verifyCashierAuthWithAuthID(
        cashierauth::kOpenCashDrawer, false,
        [&](std::shared_ptr<const VQCashier> cashier) { grantedBy = cashier->uid; }, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return button(QStringLiteral("确定")) != nullptr; }));
    QLabel* message = visible<QLabel>("PromptMessage");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("您没有权限开启钱箱,是否输入有该权限的收银员工号密码"));
    QTest::mouseClick(button(QStringLiteral("确定")), Qt::LeftButton);

    grantWith("3003", "wrong");
    ASSERT_TRUE(testsupport::waitUntil([&] {
        QLabel* shown = visible<QLabel>("PromptMessage");
        return shown && shown->text().startsWith(QStringLiteral("密码错误,"));
    }));
    // ctest names the build's folder; run by hand, the working folder's.
    QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QStringLiteral("test-artifacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(window.grab().save(QDir(dir).filePath(QStringLiteral("rights_override_prompt.png"))));

    grantWith("3003", "Pw3");
    ASSERT_TRUE(testsupport::waitUntil([&] { return grantedBy.has_value(); }));
    EXPECT_EQ(*grantedBy, 602);
    EXPECT_TRUE(testsupport::waitUntil([&] { return visible<QLineEdit>("PromptAccountField") == nullptr; }));
}

} // namespace rightspromptsscreentest
