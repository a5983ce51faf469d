#include "FieldsTestSupport.h"

#include "platform/uikit/InputViewHost.h"
#include "platform/uikit/KeyboardNotifications.h"
#include "platform/uikit/TextField.h"
#include "support/EventLoop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using fieldstest::Emoji;

using fieldstest::RecordingDelegate;
using platform::ui::ControlEvent;
using platform::ui::TextField;
using platform::ui::TextRange;


// One source of an edit, the question it must ask, and the outcome when allowed.
struct EditCase {
    const char* name;
    QString text;
    TextRange selection;
    std::function<void(TextField*)> act;
    QString question;
    QString editedText;
    int editedCaret;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString Clipboard = QStringLiteral("ab");

std::vector<EditCase> editCases()
{
    return {
        {"TypedKey", "12345", {3, 0}, [](TextField* f) { fieldstest::typeText(f, "9"); }, "change 3 0 '9'",
         "123945", 4},
        {"TypedOverSelection", "12345", {1, 2}, [](TextField* f) { fieldstest::typeText(f, "9"); },
         "change 1 2 '9'", "1945", 2},
        {"PasteKey", "12345", {1, 2}, [](TextField* f) { fieldstest::key(f, Qt::Key_V, Qt::ControlModifier); },
         "change 1 2 'ab'", "1ab45", 3},
        {"CutKey", "12345", {1, 2}, [](TextField* f) { fieldstest::key(f, Qt::Key_X, Qt::ControlModifier); },
         "change 1 2 ''", "145", 1},
        {"Backspace", "12345", {3, 0}, [](TextField* f) { fieldstest::key(f, Qt::Key_Backspace); },
         "change 2 1 ''", "1245", 2},
        {"BackspaceOverAnEmoji", "1" + Emoji + "2", {3, 0},
         [](TextField* f) { fieldstest::key(f, Qt::Key_Backspace); }, "change 1 2 ''", "12", 1},
        {"Delete", "12345", {3, 0}, [](TextField* f) { fieldstest::key(f, Qt::Key_Delete); }, "change 3 1 ''",
         "1235", 3},
        {"InputMethodCommit", "12345", {3, 0}, [](TextField* f) { fieldstest::commit(f, "中"); },
         "change 3 0 '中'", "123中45", 4},
        {"CompositionOverSelection", "12345", {1, 2},
         [](TextField* f) {
             fieldstest::compose(f, "zh");
             fieldstest::commit(f, "中");
         },
         "change 1 2 '中'", "1中45", 2},
        {"KeypadInsert", "12345", {5, 0}, [](TextField* f) { f->insertText("7"); }, "change 5 0 '7'", "123457", 6},
        {"KeypadDeleteBackward", "12345", {5, 0}, [](TextField* f) { f->deleteBackward(); }, "change 4 1 ''",
         "1234", 4},
        {"KeypadAppend", "12.3", {2, 0}, [](TextField* f) { f->replaceCharactersInRange(4, 0, "4"); },
         "change 4 0 '4'", "12.34", 5},
    };
}

class TextFieldVeto : public testing::TestWithParam<EditCase> {
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->setText(Clipboard);
        field = std::make_unique<TextField>();
        field->setDelegate(&delegate);
        field->setText(GetParam().text);
        field->setSelectedRange(GetParam().selection);
        fieldstest::recordEvents(field.get(), &events);
    }

    RecordingDelegate delegate;
    QStringList events;
    std::unique_ptr<TextField> field;
};

TEST_P(TextFieldVeto, RefusedEditChangesNothing)
{
    const EditCase& c = GetParam();
    delegate.answer = [](int, int, const QString&) { return false; };

    c.act(field.get());

    EXPECT_EQ(delegate.log, QStringList{c.question});
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->selectedRange(), c.selection);
    EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
    EXPECT_FALSE(field->hasMarkedText());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Clipboard);
}

TEST_P(TextFieldVeto, AllowedEditIsAppliedAndReportedOnce)
{
    const EditCase& c = GetParam();

    c.act(field.get());

    EXPECT_EQ(delegate.log, QStringList{c.question});
    EXPECT_EQ(field->text(), c.editedText);
    EXPECT_EQ(field->selectedRange(), (TextRange{c.editedCaret, 0}));
    EXPECT_EQ(events, (QStringList{"textChanged", "textEdited", "editingChanged", "EditingChanged"}));
}

INSTANTIATE_TEST_SUITE_P(Sources, TextFieldVeto, testing::ValuesIn(editCases()),
                         [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(TextField, CutPutsTheTextOnTheClipboardOnlyWhenAllowed)
{
    TextField field;
    field.setText("12345");
    field.setSelectedRange({1, 2});
    QGuiApplication::clipboard()->setText("old");
    field.cut();
    EXPECT_EQ(field.text(), "145");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "23");
}

TEST(TextField, TextFromCodeAsksNobodyAndSendsNoEditingEvent)
{
    RecordingDelegate delegate;
    QStringList events;
    TextField field;
    field.setDelegate(&delegate);
    fieldstest::recordEvents(&field, &events);

    field.setText("12");

    EXPECT_TRUE(delegate.log.isEmpty());
    EXPECT_EQ(events, QStringList{"textChanged"});
    EXPECT_EQ(field.selectedRange(), (TextRange{2, 0}));
}

TEST(TextField, CompositionIsNotTextUntilCommitted)
{
    RecordingDelegate delegate;
    QStringList events;
    TextField field;
    field.setDelegate(&delegate);
    field.setText("a");
    fieldstest::recordEvents(&field, &events);

    fieldstest::compose(&field, "zhong");
    EXPECT_TRUE(field.hasMarkedText());
    EXPECT_EQ(field.markedText(), "zhong");
    EXPECT_EQ(field.text(), "a");
    EXPECT_TRUE(delegate.log.isEmpty());
    EXPECT_TRUE(events.isEmpty());

    fieldstest::commit(&field, "中");
    EXPECT_FALSE(field.hasMarkedText());
    EXPECT_EQ(field.text(), "a中");
    EXPECT_EQ(delegate.log, QStringList{"change 1 0 '中'"});
}

TEST(TextField, ClearButtonAsksBothQuestions)
{
    RecordingDelegate delegate;
    TextField field;
    field.setDelegate(&delegate);
    field.setText("12");

    delegate.clearAnswer = false;
    EXPECT_FALSE(field.clearText());
    EXPECT_EQ(field.text(), "12");

    delegate.clearAnswer = true;
    delegate.log.clear();
    EXPECT_TRUE(field.clearText());
    EXPECT_EQ(delegate.log, (QStringList{"shouldClear", "change 0 2 ''"}));
    EXPECT_EQ(field.text(), "");
}

TEST(TextField, UndoCannotGoBehindTheDelegate)
{
    RecordingDelegate delegate;
    TextField field;
    field.setDelegate(&delegate);
    fieldstest::typeText(&field, "12");
    delegate.log.clear();

    fieldstest::key(&field, Qt::Key_Z, Qt::ControlModifier);

    EXPECT_EQ(field.text(), "12");
    EXPECT_TRUE(delegate.log.isEmpty());
}

TEST(TextField, EditingBeginsAndEndsWithTheDelegatesConsent)
{
    QWidget window;
    RecordingDelegate firstDelegate;
    RecordingDelegate secondDelegate;
    auto* first = new TextField(&window);
    auto* second = new TextField(&window);
    first->setDelegate(&firstDelegate);
    second->setDelegate(&secondDelegate);
    QStringList events;
    fieldstest::recordEvents(first, &events);

    firstDelegate.beginAnswer = false;
    EXPECT_FALSE(first->becomeFirstResponder());
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(events.isEmpty());

    firstDelegate.beginAnswer = true;
    EXPECT_TRUE(first->becomeFirstResponder());
    EXPECT_TRUE(first->isEditing());
    EXPECT_EQ(TextField::currentFirstResponder(), first);
    EXPECT_EQ(events, QStringList{"EditingDidBegin"});

    // The editing field may keep the keyboard: the other cannot take it.
    firstDelegate.endAnswer = false;
    EXPECT_FALSE(second->becomeFirstResponder());
    EXPECT_TRUE(first->isEditing());

    firstDelegate.endAnswer = true;
    firstDelegate.log.clear();
    EXPECT_TRUE(second->becomeFirstResponder());
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());
    EXPECT_EQ(firstDelegate.log, (QStringList{"shouldEnd", "didEnd"}));
    EXPECT_EQ(events, (QStringList{"EditingDidBegin", "EditingDidEnd"}));

    EXPECT_TRUE(second->resignFirstResponder());
    EXPECT_EQ(TextField::currentFirstResponder(), nullptr);
}

TEST(TextField, ClickingAFieldBeginsEditingAndAnotherEndsIt)
{
    QWidget window;
    window.resize(400, 200);
    auto* first = new TextField(&window);
    auto* second = new TextField(&window);
    second->move(0, 100);
    RecordingDelegate delegate;
    first->setDelegate(&delegate);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window.isActiveWindow(); }));

    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->isEditing());
    EXPECT_EQ(delegate.log, (QStringList{"shouldBegin", "didBegin"}));

    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(first->isEditing());
    EXPECT_TRUE(second->isEditing());

    // A field whose delegate refuses does not keep the focus a click gave it.
    second->resignFirstResponder();
    delegate.beginAnswer = false;
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_FALSE(first->isEditing());
    EXPECT_FALSE(first->hasFocus());
}

TEST(TextField, ReturnAsksTheDelegateAndEndsOnExit)
{
    QWidget window;
    auto* field = new TextField(&window);
    RecordingDelegate delegate;
    field->setDelegate(&delegate);
    int onExit = 0;
    field->addTarget(ControlEvent::EditingDidEndOnExit, [&] { ++onExit; });
    field->becomeFirstResponder();

    delegate.returnAnswer = false;
    fieldstest::key(field, Qt::Key_Return);
    EXPECT_EQ(onExit, 0);
    EXPECT_TRUE(field->isEditing());

    delegate.returnAnswer = true;
    field->insertText("\n"); // a keypad's Return
    EXPECT_EQ(onExit, 1);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), "");
}

TEST(TextField, InputViewReplacesTheKeyboardWhileEditing)
{
    QWidget window;
    window.resize(800, 600);
    auto* field = new TextField(&window);
    auto* keypad = new QWidget;
    keypad->resize(800, 300);
    field->setInputView(keypad);
    EXPECT_EQ(keypad->parentWidget(), field); // adopted, not shown
    fieldstest::NoticeRecorder willShow(platform::ui::KeyboardWillShowNotification);
    fieldstest::NoticeRecorder willHide(platform::ui::KeyboardWillHideNotification);
    QWidget* shown = nullptr;
    QObject::connect(field, &TextField::inputViewDidShow, [&](QWidget* view) { shown = view; });
    window.show();

    field->becomeFirstResponder();

    EXPECT_EQ(shown, keypad);
    EXPECT_TRUE(field->isInputViewShown());
    EXPECT_EQ(keypad->parentWidget(), &window);
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_EQ(keypad->geometry(), QRect(0, 300, 800, 300));
    ASSERT_EQ(willShow.notices.size(), 1);
    const auto notice = platform::ui::KeyboardNotice::fromUserInfo(willShow.notices.first().userInfo);
    EXPECT_EQ(notice.frameEnd, QRectF(0, 300, 800, 300));
    EXPECT_TRUE(field->hasFocus() || window.focusWidget() == field);

    window.resize(1000, 700);
    EXPECT_EQ(keypad->geometry(), QRect(0, 400, 1000, 300));

    field->resignFirstResponder();

    EXPECT_FALSE(field->isInputViewShown());
    EXPECT_EQ(keypad->parentWidget(), field);
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(willHide.notices.size(), 1);
    EXPECT_EQ(platform::ui::InputViewHost::shownView(), nullptr);
}

TEST(TextField, ClosingTheWindowMidEditGivesAnInputViewBackToItsOwnerShown)
{
    // A keypad that lives on another window serves as the field's input view.
    QWidget owner;
    owner.resize(400, 300);
    auto* keypad = new QWidget(&owner);
    keypad->setGeometry(0, 50, 400, 200);
    owner.show();
    auto window = std::make_unique<QWidget>();
    window->resize(800, 600);
    auto* field = new TextField(window.get());
    field->setInputView(keypad);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window->isActiveWindow(); }));
    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_EQ(keypad->parentWidget(), window.get());

    window->close();

    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(platform::ui::InputViewHost::shownView(), nullptr);
    EXPECT_EQ(keypad->parentWidget(), &owner);
    EXPECT_EQ(keypad->geometry(), QRect(0, 50, 400, 200));
    EXPECT_TRUE(testsupport::waitUntil([&] { return keypad->isVisible(); }));
    window.reset();
    EXPECT_TRUE(keypad->isVisible());
}

TEST(TextField, TappingTheInputViewKeepsTheFieldEditing)
{
    QWidget window;
    window.resize(800, 600);
    auto* field = new TextField(&window);
    auto* keypad = new QWidget;
    keypad->resize(800, 300);
    auto* one = new QPushButton("1", keypad);
    one->setGeometry(10, 10, 80, 60);
    QObject::connect(one, &QPushButton::clicked, field, [field] { field->insertText("1"); });
    field->setInputView(keypad);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window.isActiveWindow(); }));
    field->becomeFirstResponder();
    ASSERT_TRUE(field->hasFocus());

    QTest::mouseClick(one, Qt::LeftButton);
    EXPECT_EQ(field->text(), "1");
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(field->hasFocus());

    // Even a key that asks for the focus does not end the editing.
    one->setFocusPolicy(Qt::StrongFocus);
    QTest::mouseClick(one, Qt::LeftButton);
    EXPECT_EQ(field->text(), "11");
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(testsupport::waitUntil([&] { return field->hasFocus(); }));
    EXPECT_TRUE(field->isInputViewShown());
    field->resignFirstResponder();
}

TEST(TextField, EmptyInputViewShowsNothingButStillTellsTheKeyboard)
{
    QWidget window;
    window.resize(800, 600);
    auto* field = new TextField(&window);
    auto* empty = new QWidget;
    empty->resize(0, 0);
    field->setInputView(empty);
    fieldstest::NoticeRecorder willShow(platform::ui::KeyboardWillShowNotification);

    field->becomeFirstResponder();

    ASSERT_EQ(willShow.notices.size(), 1);
    EXPECT_EQ(platform::ui::KeyboardNotice::fromUserInfo(willShow.notices.first().userInfo).frameEnd.height(), 0);
    field->resignFirstResponder();
}

TEST(TextField, ControlEventsReachTheirActionsUntilTheContextGoes)
{
    TextField field;
    int changes = 0;
    auto context = std::make_unique<QObject>();
    field.addTarget(ControlEvent::EditingChanged | ControlEvent::EditingDidEnd, [&] { ++changes; }, context.get());
    field.insertText("1");
    EXPECT_EQ(changes, 1);
    context.reset();
    field.insertText("2");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(platform::ui::ControlActions::find(&field)->allControlEvents() & ControlEvent::EditingChanged);
}

} // namespace
