#include "platform/prompts/Prompts.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QLoggingCategory>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using platform::Prompts;
using testsupport::ScriptedPrompts;
using testsupport::waitUntil;

namespace {

QStringList* capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (capturedLog)
        capturedLog->append(message);
}

TEST(PromptsTest, WithNothingInstalledEverythingIsCancelledLaterAndLoggedWithoutSecrets)
{
    Prompts::install(nullptr);
    QStringList log;
    capturedLog = &log;
    QLoggingCategory::setFilterRules("ledrix.prompts.debug=true");
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);

    std::optional<int> withCancel, withoutCancel;
    Prompts::shared().alert({"删除？", "", {{"删除"}, {"取消", Prompts::ButtonStyle::Cancel}, {"稍后"}}},
                            [&](int i) { withCancel = i; });
    Prompts::shared().alert({"提示", "", {{"好"}}}, [&](int i) { withoutCancel = i; });
    std::optional<std::optional<QString>> text;
    Prompts::TextPrompt secret;
    secret.title = "密码";
    secret.text = "hunter2";
    secret.secure = true;
    Prompts::shared().textPrompt(secret, [&](std::optional<QString> t) { text.emplace(t); });
    bool credentialsAnswered = false;
    Prompts::shared().credentialsPrompt("授权", "", [&](auto c) {
        credentialsAnswered = !c.has_value();
    });
    EXPECT_FALSE(withCancel || withoutCancel || text || credentialsAnswered);

    EXPECT_TRUE(waitUntil([&] { return withCancel && withoutCancel && text && credentialsAnswered; }));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    capturedLog = nullptr;
    EXPECT_EQ(withCancel, 1);
    EXPECT_EQ(withoutCancel, -1);
    EXPECT_FALSE(text->has_value());
    EXPECT_TRUE(log.join('\n').contains("删除"));
    EXPECT_FALSE(log.join('\n').contains("hunter2"));
}

TEST(PromptsTest, ScriptedPromptsRecordRequestsAndAnswerAsScripted)
{
    auto scripted = ScriptedPrompts::install();
    scripted->answerAlert(2);
    scripted->answerText(QString("1234"));
    scripted->answerCredentials(Prompts::Credentials{"1001", "pw"});

    std::optional<int> first, second;
    QThread* answeredOn = nullptr;
    std::thread worker([&] {
        Prompts::shared().alert({"A", "m", {{"x"}, {"y", Prompts::ButtonStyle::Cancel}, {"z"}}},
                                [&](int i) {
                                    answeredOn = QThread::currentThread();
                                    first = i;
                                });
    });
    worker.join();
    Prompts::shared().alert({"B", "", {{"x"}, {"y", Prompts::ButtonStyle::Cancel}}},
                            [&](int i) { second = i; });
    std::optional<QString> pin;
    Prompts::TextPrompt secure;
    secure.title = "PIN";
    secure.text = "old-secret";
    secure.secure = true;
    Prompts::shared().textPrompt(secure, [&](std::optional<QString> t) { pin = t; });
    std::optional<Prompts::Credentials> credentials;
    Prompts::shared().credentialsPrompt("C", "", [&](auto c) { credentials = c; });
    Prompts::shared().showProgress("处理中");
    EXPECT_TRUE(scripted->progressShown());
    Prompts::shared().hideProgress();
    Prompts::shared().toast("T", "sub", Prompts::ToastStyle::Warning, 1.5);

    ASSERT_TRUE(waitUntil([&] { return first && second && pin && credentials; }));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);  // nothing scripted: the cancel button
    EXPECT_EQ(answeredOn, QThread::currentThread());
    EXPECT_EQ(pin, QString("1234"));
    EXPECT_EQ(credentials->account, "1001");
    EXPECT_FALSE(scripted->progressShown());

    const auto requests = scripted->requests();
    ASSERT_EQ(requests.size(), 7);
    EXPECT_EQ(requests[0].buttons, (QStringList{"x", "y", "z"}));
    EXPECT_TRUE(requests[2].secure);
    EXPECT_TRUE(requests[2].text.isEmpty());
    EXPECT_EQ(scripted->requests(ScriptedPrompts::Kind::Toast).first().toastStyle,
              Prompts::ToastStyle::Warning);
    Prompts::install(nullptr);
}

} // namespace
