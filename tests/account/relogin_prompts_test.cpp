#include "account/VQUserLoginControl.h"
#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <optional>

// A named namespace: the test programs build in unity batches.
namespace reloginpromptstest {

using Kind = testsupport::ScriptedPrompts::Kind;

class ReLoginPromptsTest : public ::testing::Test {
protected:
    void SetUp() override { prompts = testsupport::ScriptedPrompts::install(); }
    void TearDown() override { platform::Prompts::install(nullptr); }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
};

TEST_F(ReLoginPromptsTest, TheTwoFieldPromptHandsOnAccountAndPasswordAsTyped)
{
    prompts->answerForm(QStringList{QStringLiteral(" demo "), QStringLiteral("")});
    std::optional<QStringList> ok;
    VQUserLoginControl::popupInputAccountInfoAlertViewWithMessage(
        QStringLiteral("账户登录失效，请重新登录"),
        [&](const QString& account, const QString& password) { ok = QStringList{account, password}; }, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ok.has_value(); }));
    EXPECT_EQ(*ok, (QStringList{QStringLiteral(" demo "), QStringLiteral("")}));

    const auto requests = prompts->requests(Kind::Form);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].title.isEmpty());
    EXPECT_EQ(requests[0].message, QStringLiteral("账户登录失效，请重新登录"));
    EXPECT_EQ(requests[0].buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    EXPECT_EQ(requests[0].placeholders, (QStringList{QStringLiteral("账户名称"), QStringLiteral("账户密码")}));
    EXPECT_EQ(requests[0].secureFields, (QList<bool>{false, true}));
}

TEST_F(ReLoginPromptsTest, TheThreeFieldPromptHandsOnTheJobNumberSecondAndHidesOnlyThePassword)
{
    prompts->answerForm(QStringList{QStringLiteral("demo"), QStringLiteral("007"), QStringLiteral("Pw 1")});
    std::optional<QStringList> ok;
    VQUserLoginControl::popupInputAccountAndJobAccountAlertViewWithMessage(
        QStringLiteral("m"),
        [&](const QString& account, const QString& job, const QString& password) {
            ok = QStringList{account, job, password};
        },
        nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ok.has_value(); }));
    EXPECT_EQ(*ok, (QStringList{QStringLiteral("demo"), QStringLiteral("007"), QStringLiteral("Pw 1")}));
    const auto requests = prompts->requests(Kind::Form);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].placeholders,
              (QStringList{QStringLiteral("账户名称"), QStringLiteral("工号"), QStringLiteral("密码")}));
    EXPECT_EQ(requests[0].secureFields, (QList<bool>{false, false, true}));
}

TEST_F(ReLoginPromptsTest, CancelCallsTheCancelBlockAndMissingBlocksAreSkipped)
{
    int cancelled = 0;
    int confirmed = 0;
    // Nothing scripted: the prompt is cancelled.
    VQUserLoginControl::popupInputAccountInfoAlertViewWithMessage(
        QStringLiteral("m"), [&](const QString&, const QString&) { ++confirmed; }, [&] { ++cancelled; });
    VQUserLoginControl::popupInputAccountAndJobAccountAlertViewWithMessage(
        QStringLiteral("m"), [&](const QString&, const QString&, const QString&) { ++confirmed; },
        [&] { ++cancelled; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return cancelled == 2; }));
    EXPECT_EQ(confirmed, 0);

    prompts->answerForm(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    prompts->answerForm(std::nullopt);
    VQUserLoginControl::popupInputAccountInfoAlertViewWithMessage(QStringLiteral("m"), nullptr, nullptr);
    VQUserLoginControl::popupInputAccountAndJobAccountAlertViewWithMessage(QStringLiteral("m"), nullptr, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return prompts->requests(Kind::Form).size() == 4; }));
    testsupport::processEvents(); // both answers arrive and find no block
}

} // namespace reloginpromptstest
