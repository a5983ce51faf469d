#include "PopupsTestSupport.h"

#include "core/screens/VQViewManager.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/Control.h"
#include "ui/fields/VQNCheckBox.h"
#include "ui/keypads/VQNDigitalKeyboardView.h"
#include "ui/keypads/VQNDigitalKeyboardViewDelegate.h"

#include <QLabel>
#include <QPointer>

#include <memory>

using platform::Clock;
using platform::ui::TextField;
using platform::ui::TextRange;

namespace digitalkeyboardviewtest {

class RecordingKeypadDelegate : public VQNDigitalKeyboardViewDelegate {
public:
    void remarksOnDigitalKeyboardView() override { calls << QStringLiteral("remarks"); }
    void okOnDigitalKeyboardView() override { calls << QStringLiteral("ok"); }
    void didTapCheckBoxKeyboardView(bool on) override { calls << QStringLiteral("checkBox %1").arg(on); }
    QStringList calls;
};

// A keypad bound to a field on a shown window, on the stopped clock.
class DigitalKeyboardViewTest : public popupstest::WindowTest {
protected:
    void SetUp() override
    {
        Clock::setManual(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        WindowTest::SetUp();
        field = new TextField(&window);
        field->setGeometry(20, 20, 300, 44);
        field->setDelegate(&fieldDelegate);
        field->show();
        QObject::connect(field, &TextField::editingChanged, [this] { ++editingChanged; });
        keypad = VQViewManager::loadViewOfClass<VQNDigitalKeyboardView>();
        ASSERT_NE(keypad, nullptr);
        keypad->setParent(&window);
        keypad->setGeometry(0, 448, 1024, 320);
        keypad->show();
        keypad->setTextField(field);
        keypad->setDelegate(&keypadDelegate);
    }
    void TearDown() override
    {
        field->setDelegate(nullptr);
        if (keypad)
            keypad->setDelegate(nullptr);
        Clock::setReal();
    }
    static void advance(double seconds)
    {
        Clock::advanceSeconds(seconds);
        testsupport::processEvents();
    }

    TextField* field = nullptr;
    QPointer<VQNDigitalKeyboardView> keypad;
    popupstest::RecordingFieldDelegate fieldDelegate;
    RecordingKeypadDelegate keypadDelegate;
    int editingChanged = 0;
};

TEST_F(DigitalKeyboardViewTest, KeysAppendAtTheEndWhateverTheCaretOrSelection)
{
    for (const TextRange& caret : {TextRange{1, 0}, TextRange{0, 2}, TextRange{4, 0}}) {
        SCOPED_TRACE(caret.start * 10 + caret.length);
        field->setText(QStringLiteral("12.3"));
        field->setSelectedRange(caret);
        fieldDelegate.questions.clear();
        editingChanged = 0;

        popupstest::tap(keypad->d4Button());

        EXPECT_EQ(field->text(), QStringLiteral("12.34"));
        EXPECT_EQ(fieldDelegate.questions, QStringList{QStringLiteral("4,0,4")});
        EXPECT_EQ(editingChanged, 1);
        EXPECT_TRUE(field->isFirstResponder());
        field->resignFirstResponder();
    }
    // The double zero and the quick amounts type their titles too.
    field->setText(QStringLiteral("1"));
    popupstest::tap(keypad->d00Button());
    popupstest::tap(keypad->d50Button());
    popupstest::tap(keypad->dDotButton());
    EXPECT_EQ(field->text(), QStringLiteral("10050."));
}

TEST_F(DigitalKeyboardViewTest, AVetoLeavesTextEventsAndFocusUnchanged)
{
    field->setText(QStringLiteral("12"));
    fieldDelegate.answer = false;

    popupstest::tap(keypad->d7Button());
    popupstest::tap(keypad->delButton());

    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(fieldDelegate.questions, (QStringList{QStringLiteral("2,0,7"), QStringLiteral("1,1,")}));
    EXPECT_EQ(editingChanged, 0);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(DigitalKeyboardViewTest, DeleteRemovesTheLastCharacterAndAsksNobodyOnAnEmptyField)
{
    field->setText(QStringLiteral("12"));
    field->setSelectedRange({0, 0});
    popupstest::tap(keypad->delButton());
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_EQ(fieldDelegate.questions, QStringList{QStringLiteral("1,1,")});

    field->setText(QString());
    fieldDelegate.questions.clear();
    editingChanged = 0;
    popupstest::tap(keypad->delButton());
    EXPECT_TRUE(fieldDelegate.questions.isEmpty());
    EXPECT_EQ(editingChanged, 0);
}

TEST_F(DigitalKeyboardViewTest, OkTapsInABurstGiveOneOkAfterTheLastAndRemarksComeASecondAfterEachTap)
{
    // Without a field the keys type nothing, but OK and remarks still report.
    keypad->setTextField(nullptr);
    popupstest::tap(keypad->d1Button());
    popupstest::tap(keypad->okButton());
    advance(0.1);
    popupstest::tap(keypad->okButton());
    advance(0.1);
    popupstest::tap(keypad->okButton());
    advance(0.29);
    EXPECT_TRUE(keypadDelegate.calls.isEmpty());
    advance(0.011);
    EXPECT_EQ(keypadDelegate.calls, QStringList{QStringLiteral("ok")});
    advance(1);
    EXPECT_EQ(keypadDelegate.calls, QStringList{QStringLiteral("ok")});

    keypadDelegate.calls.clear();
    popupstest::tap(keypad->remarksButton());
    advance(0.5);
    popupstest::tap(keypad->remarksButton());
    advance(0.49);
    EXPECT_TRUE(keypadDelegate.calls.isEmpty());
    advance(0.02);
    EXPECT_EQ(keypadDelegate.calls, QStringList{QStringLiteral("remarks")});
    advance(0.5);
    EXPECT_EQ(keypadDelegate.calls, (QStringList{QStringLiteral("remarks"), QStringLiteral("remarks")}));
}

TEST_F(DigitalKeyboardViewTest, AKeypadGoneBeforeItsOkFallsDueReportsNothing)
{
    popupstest::tap(keypad->okButton());
    delete keypad.data();
    advance(1);
    EXPECT_TRUE(keypadDelegate.calls.isEmpty());
}

TEST_F(DigitalKeyboardViewTest, HidingTheQuickAmountsMovesTheCommandsAndNarrowsAndRecentresThePanel)
{
    QWidget* quick = keypad->largeQuantityView();
    const QRect quickFrame = quick->geometry();
    const int panelWidth = keypad->contentView()->width();

    keypad->hideLargeQuantityView();

    EXPECT_FALSE(quick->isVisible());
    EXPECT_EQ(keypad->operationView()->x(), quickFrame.x());
    const int narrower = panelWidth - quickFrame.width();
    EXPECT_EQ(keypad->contentView()->geometry(),
              QRect((keypad->width() - narrower) / 2, keypad->height() - 320, narrower, 320));
    // Later layout passes keep it narrow and centred.
    keypad->setGeometry(0, 400, 900, 368);
    EXPECT_EQ(keypad->contentView()->geometry(), QRect((900 - narrower) / 2, 368 - 320, narrower, 320));
    popupstest::saveScreenshot(keypad, QStringLiteral("digital-keyboard-without-quick-amounts.png"));
}

TEST_F(DigitalKeyboardViewTest, TheReceiptCheckBoxReportsTapsBesideThePanel)
{
    keypad->setCheckBoxOn(true); // no check box yet: nothing happens
    EXPECT_EQ(keypad->checkBox(), nullptr);

    keypad->configCheckBoxWithDefaultOn(true);
    VQNCheckBox* box = keypad->checkBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checkBoxTitleLabel()->text(), QStringLiteral("打印小票"));
    const QRect panel = keypad->contentView()->geometry();
    EXPECT_EQ(box->geometry(), QRect(panel.right() + 21, 320 - 80, 1024 - panel.right() - 21, 50));

    popupstest::tap(box->checkBoxControl());
    EXPECT_EQ(keypadDelegate.calls, QStringList{QStringLiteral("checkBox 0")});
    keypad->setCheckBoxOn(true);
    EXPECT_TRUE(box->checkBox()->on());
    EXPECT_EQ(keypadDelegate.calls.size(), 1);

    field->setText(QStringLiteral("￥86.5"));
    popupstest::saveScreenshot(&window, QStringLiteral("digital-keyboard.png"));
}

} // namespace digitalkeyboardviewtest
