#include "FieldsTestSupport.h"

#include "platform/uikit/KeyboardAvoidance.h"
#include "platform/uikit/KeyboardNotifications.h"
#include "platform/uikit/StyleClass.h"
#include "support/EventLoop.h"
#include "ui/fields/TextFieldMoney.h"
#include "ui/fields/VQKeyboardAnimation.h"
#include "ui/fields/VQTextField.h"

#include <QLabel>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

namespace {

using platform::ui::KeyboardNotice;

// Counts the moves of a view.
class MoveCounter : public QObject {
public:
    explicit MoveCounter(QWidget* view) { view->installEventFilter(this); }
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        return false;
    }
};

platform::Notification keyboardNotice(const QRectF& frameEnd, double duration)
{
    KeyboardNotice notice;
    notice.frameEnd = frameEnd;
    notice.duration = duration;
    return {QString::fromLatin1(platform::ui::KeyboardWillShowNotification), nullptr, notice.userInfo()};
}

void postKeyboard(const char* name, const QRectF& frameEnd, double duration = 0)
{
    KeyboardNotice notice;
    notice.frameEnd = frameEnd;
    notice.duration = duration;
    notice.post(name);
}

// A window with a screen view and a field low on it.
struct Screen {
    QWidget window;
    QWidget* screen = new QWidget(&window);
    platform::ui::TextField* field = new platform::ui::TextField(screen);

    Screen()
    {
        window.resize(800, 600);
        screen->setGeometry(0, 0, 800, 600);
        field->setGeometry(100, 500, 200, 30);
    }
};

TEST(KeyboardAvoidance, MovesOnceEachWayOnKeyboardNotices)
{
    Screen s;
    auto* avoidance = new platform::ui::KeyboardAvoidance(s.screen);
    s.window.show();
    MoveCounter counter(s.screen);
    s.field->becomeFirstResponder();
    const QRectF keyboard(0, 300, 800, 300);

    postKeyboard(platform::ui::KeyboardWillShowNotification, keyboard);
    EXPECT_EQ(s.screen->pos(), QPoint(0, 300 - (530 + 10)));
    postKeyboard(platform::ui::KeyboardWillShowNotification, keyboard);
    EXPECT_EQ(counter.moves, 1);
    EXPECT_TRUE(avoidance->isMoved());

    postKeyboard(platform::ui::KeyboardWillHideNotification, keyboard.translated(0, 300));
    EXPECT_EQ(s.screen->pos(), QPoint(0, 0));
    postKeyboard(platform::ui::KeyboardWillHideNotification, keyboard.translated(0, 300));
    EXPECT_EQ(counter.moves, 2);
    s.field->resignFirstResponder();
}

TEST(KeyboardAvoidance, FollowsAnInputViewAndAnimates)
{
    Screen s;
    new platform::ui::KeyboardAvoidance(s.screen);
    auto* keypad = new QWidget;
    keypad->resize(800, 320);
    s.field->setInputView(keypad);
    s.window.show();

    s.field->becomeFirstResponder();
    EXPECT_TRUE(testsupport::waitUntil([&] { return s.screen->pos() == QPoint(0, 280 - 540); }));
    s.field->resignFirstResponder();
    EXPECT_TRUE(testsupport::waitUntil([&] { return s.screen->pos() == QPoint(0, 0); }));
}

TEST(KeyboardAvoidance, IgnoresFieldsOutsideItsView)
{
    Screen s;
    auto* other = new QWidget(&s.window);
    auto* outside = new platform::ui::TextField(other);
    new platform::ui::KeyboardAvoidance(s.screen);
    outside->becomeFirstResponder();
    postKeyboard(platform::ui::KeyboardWillShowNotification, QRectF(0, 100, 800, 500));
    EXPECT_EQ(s.screen->pos(), QPoint(0, 0));
    outside->resignFirstResponder();
}

TEST(VQKeyboardAnimation, KeepsTheReferenceTenPointsAboveTheKeyboard)
{
    Screen s;
    VQKeyboardAnimation animation;
    const auto show = keyboardNotice(QRectF(0, 300, 800, 300), 0.05);

    animation.animationView(s.screen, s.field, show);
    EXPECT_EQ(animation.originRect(), QRectF(0, 0, 800, 600));
    EXPECT_TRUE(testsupport::waitUntil([&] { return s.screen->y() == -240; }));

    // A second show notice does not move the view further, and one move back
    // returns it to where it stood.
    animation.animationView(s.screen, s.field, show);
    EXPECT_EQ(animation.originRect(), QRectF(0, 0, 800, 600));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !animation.animation(); }));
    EXPECT_EQ(s.screen->y(), -240);
    animation.backAnimationView(s.screen, show);
    EXPECT_TRUE(testsupport::waitUntil([&] { return s.screen->y() == 0; }));
}

TEST(VQKeyboardAnimation, AViewClearOfTheKeyboardStaysButTheAnimationRuns)
{
    Screen s;
    s.field->move(100, 100);
    VQKeyboardAnimation animation;
    animation.animationView(s.screen, s.field, keyboardNotice(QRectF(0, 300, 800, 300), 0.25));
    EXPECT_EQ(animation.originRect(), QRectF(0, 0, 800, 600));
    ASSERT_NE(animation.animation(), nullptr);
    EXPECT_EQ(animation.animation()->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation.animation()->endValue().toRect(), QRect(0, 0, 800, 600));
}

TEST(VQTextField, OffsetsInsetTheTextAndSelectAllTakesEverything)
{
    VQTextField field;
    field.setCustomXOffset(30.0f);
    EXPECT_EQ(field.textRectForBounds(QRectF(0, 0, 200, 40)), QRectF(30, 0, 140, 40));
    EXPECT_EQ(field.editingRectForBounds(QRectF(0, 0, 200, 40)), QRectF(30, 0, 140, 40));
    EXPECT_EQ(field.textMargins(), QMargins(30, 0, 30, 0));

    field.selectAll(nullptr);
    EXPECT_EQ(field.selectedRange(), (platform::ui::TextRange{0, 0}));
    field.setText("abc");
    field.selectAll(nullptr);
    EXPECT_EQ(field.selectedRange(), (platform::ui::TextRange{0, 3}));
}

TEST(TextFieldTint, EveryFieldPutIntoAViewTakesTheHouseTint)
{
    ui::installTextFieldTint();
    QWidget parent;
    auto* field = new VQTextField;
    field->setTintColor(Qt::red);
    field->setParent(&parent);
    EXPECT_EQ(field->tintColor(), QColor(0x7a, 0xb5, 0xff));
    auto* plain = new QLineEdit(&parent);
    parent.show();
    EXPECT_EQ(plain->palette().color(QPalette::Highlight), QColor(0x7a, 0xb5, 0xff));
}

TEST(StyleClass, SheetsSelectWidgetsByClassName)
{
    ASSERT_TRUE(ui::loadFieldsStyleSheet());
    ASSERT_TRUE(ui::loadFieldsStyleSheet());
    EXPECT_EQ(qApp->styleSheet().count(QStringLiteral("sheet: :/style/fields.qss")), 1);

    QWidget window;
    auto* label = new QLabel("打印小票", &window);
    window.show();
    const int before = label->font().pixelSize();
    platform::ui::setStyleClass(label, "VQNCheckBoxTitle");
    EXPECT_TRUE(platform::ui::hasStyleClass(label, "VQNCheckBoxTitle"));
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_NE(before, 16);

    platform::ui::addStyleClass(label, "Other");
    EXPECT_EQ(platform::ui::styleClass(label), "VQNCheckBoxTitle Other");
    EXPECT_EQ(label->font().pixelSize(), 16);
    qApp->setStyleSheet(QString());
}

} // namespace
