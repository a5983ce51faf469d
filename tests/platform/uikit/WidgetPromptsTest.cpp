#include "platform/uikit/ViewController.h"
#include "platform/uikit/WidgetPrompts.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace platform::ui;
using platform::Prompts;
using testsupport::waitUntil;

namespace {

class WidgetPromptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setRootViewController(new ViewController);
        window.makeKeyAndVisible();
    }

    QWidget* overlay(const char* name = "PromptOverlay") const
    {
        return window.findChild<QWidget*>(QString::fromLatin1(name));
    }

    QPushButton* button(const QString& title) const
    {
        for (QPushButton* b : window.findChildren<QPushButton*>("PromptButton")) {
            // An answered prompt lingers hidden until the event loop deletes it.
            if (b->text() == title && b->isVisible())
                return b;
        }
        return nullptr;
    }

    bool overlayGone(const char* name = "PromptOverlay") const
    {
        QWidget* o = overlay(name);
        return !o || o->isHidden();
    }

    Window window;
    WidgetPrompts prompts;
};

Prompts::Alert saveAlert()
{
    return {"保存修改？", "离开前保存",
            {{"取消", Prompts::ButtonStyle::Cancel}, {"不保存", Prompts::ButtonStyle::Destructive},
             {"保存", Prompts::ButtonStyle::Default}}};
}

TEST_F(WidgetPromptsTest, AlertOverlaysTheWindowAndAnswersWithTheTappedButton)
{
    std::optional<int> answer;
    prompts.alert(saveAlert(), [&](int index) { answer = index; });
    // Nothing waited for the answer.
    EXPECT_FALSE(answer);
    QWidget* o = overlay();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->geometry(), window.rect());
    QStringList titles;
    for (QPushButton* b : o->findChildren<QPushButton*>("PromptButton"))
        titles << b->text();
    EXPECT_EQ(titles, (QStringList{"取消", "不保存", "保存"}));

    QTest::mouseClick(button("不保存"), Qt::LeftButton);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(waitUntil([&] { return overlayGone(); }));
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    int answer;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class AlertKeyTest : public WidgetPromptsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AlertKeyTest, KeysPickTheCancelOrTheDefaultButton)
{
    std::optional<int> answer;
    prompts.alert(saveAlert(), [&](int index) { answer = index; });
    QTest::keyClick(overlay(), GetParam().key);
    EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Keys, AlertKeyTest,
                         ::testing::Values(KeyCase{"Escape", Qt::Key_Escape, 0},
                                           KeyCase{"Return", Qt::Key_Return, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetPromptsTest, PasswordPromptHidesTheTextAndReturnsIt)
{
    std::optional<std::optional<QString>> answer;
    Prompts::TextPrompt prompt;
    prompt.title = "输入密码";
    prompt.secure = true;
    prompts.textPrompt(prompt, [&](std::optional<QString> text) { answer.emplace(text); });
    auto* field = window.findChild<QLineEdit*>("PromptTextField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, "s3cret");
    QTest::mouseClick(button("确定"), Qt::LeftButton);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, QString("s3cret"));

    answer.reset();
    prompts.textPrompt(prompt, [&](std::optional<QString> text) { answer.emplace(text); });
    ASSERT_TRUE(waitUntil([&] { return button("取消") != nullptr; }));
    QTest::mouseClick(button("取消"), Qt::LeftButton);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->has_value());
}

TEST_F(WidgetPromptsTest, CredentialsPromptReturnsJobNumberAndPassword)
{
    std::optional<Prompts::Credentials> answer;
    prompts.credentialsPrompt("授权", "请主管输入", [&](std::optional<Prompts::Credentials> c) {
        answer = c;
    });
    auto* account = window.findChild<QLineEdit*>("PromptAccountField");
    auto* password = window.findChild<QLineEdit*>("PromptPasswordField");
    ASSERT_TRUE(account && password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(account, "1001");
    QTest::keyClicks(password, "pw");
    QTest::mouseClick(button("确定"), Qt::LeftButton);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->account, "1001");
    EXPECT_EQ(answer->password, "pw");
}

TEST_F(WidgetPromptsTest, FormPromptReturnsEveryFieldAsTypedAndHidesOnlyTheSecureOnes)
{
    std::optional<std::optional<QStringList>> answer;
    Prompts::FormPrompt form;
    form.message = "请重新登录";
    form.fields = {{"账户名称", false}, {"工号", false}, {"密码", true}};
    prompts.formPrompt(form, [&](std::optional<QStringList> texts) { answer = texts; });
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>("PromptFormField");
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[1]->placeholderText(), "工号");
    EXPECT_EQ(fields[1]->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(fields[2]->echoMode(), QLineEdit::Password);
    QTest::keyClicks(fields[0], " demo ");
    QTest::keyClicks(fields[2], "pw");
    QTest::mouseClick(button("确定"), Qt::LeftButton);
    ASSERT_TRUE(answer && answer->has_value());
    EXPECT_EQ(**answer, (QStringList{" demo ", "", "pw"}));
}

TEST_F(WidgetPromptsTest, ProgressShowsOnceWithTheLatestTextUntilHidden)
{
    prompts.showProgress("加载中");
    prompts.showProgress("保存中");
    const QList<QWidget*> overlays = window.findChildren<QWidget*>("ProgressOverlay");
    ASSERT_EQ(overlays.size(), 1);
    auto* label = overlays.first()->findChild<QLabel*>("PromptMessage");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "保存中");
    EXPECT_TRUE(overlays.first()->isVisible());

    prompts.hideProgress();
    EXPECT_TRUE(waitUntil([&] { return overlayGone("ProgressOverlay"); }));
}

TEST_F(WidgetPromptsTest, ToastLetsInputThroughAndHidesAfterItsTime)
{
    prompts.toast("已保存", QString(), Prompts::ToastStyle::Success, 0.05);
    QWidget* toast = overlay("ToastOverlay");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_TRUE(toast->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(waitUntil([&] { return overlayGone("ToastOverlay"); }));
}

TEST_F(WidgetPromptsTest, CallsFromAnotherThreadShowAndAnswerOnTheMainThread)
{
    std::optional<int> answer;
    QThread* answeredOn = nullptr;
    std::thread worker([&] {
        prompts.alert({"提示", "后台完成", {{"好", Prompts::ButtonStyle::Default}}}, [&](int index) {
            answeredOn = QThread::currentThread();
            answer = index;
        });
    });
    worker.join();
    ASSERT_TRUE(waitUntil([&] { return button("好") != nullptr; }));
    QTest::mouseClick(button("好"), Qt::LeftButton);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(answeredOn, QThread::currentThread());
}

} // namespace
