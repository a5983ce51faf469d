#include "PopupsTestSupport.h"

#include "core/screens/VQViewManager.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/InputViewHost.h"
#include "platform/uikit/TextField.h"
#include "support/EventLoop.h"
#include "ui/keypads/VQNDigitalKeyboardControl.h"
#include "ui/keypads/VQNSmallDigitalKeyboardView.h"
#include "ui/keypads/VQNSmallDigitalKeyboardViewDelegate.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using platform::ui::TextField;

namespace smalldigitalkeyboardviewtest {

// Records OK with the state it found, and answers the change question.
class RecordingSmallDelegate : public VQNSmallDigitalKeyboardViewDelegate {
public:
    void okOnSmallDigitalKeyboardView() override
    {
        calls << QStringLiteral("ok editing=%1 shown=%2 text=%3")
                     .arg(field->isEditing())
                     .arg(keypad->isVisible())
                     .arg(field->text());
    }
    bool textField(TextField*, int start, int length, const QString& replacement) override
    {
        calls << QStringLiteral("ask %1,%2,%3").arg(start).arg(length).arg(replacement);
        return answer;
    }

    QPointer<TextField> field;
    QPointer<VQNSmallDigitalKeyboardView> keypad;
    QStringList calls;
    bool answer = true;
};

class SmallDigitalKeyboardViewTest : public popupstest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        field = new TextField(&window);
        field->setGeometry(100, 100, 200, 40);
        field->setInputView(new QWidget); // no system keyboard
        field->show();
        QObject::connect(field, &TextField::editingChanged, [this] { ++editingChanged; });
        keypad = makeKeypad(false);
        delegate.field = field;
        delegate.keypad = keypad;
    }
    void TearDown() override
    {
        if (keypad)
            keypad->setDelegate(nullptr);
    }

    VQNSmallDigitalKeyboardView* makeKeypad(bool negative)
    {
        auto* pad = VQViewManager::loadViewOfClass<VQNSmallDigitalKeyboardView>();
        pad->setParent(&window);
        pad->hide();
        pad->setIsNegative(negative);
        pad->addOKButton();
        pad->setDelegate(&delegate);
        return pad;
    }
    static QString sign() { return VQCurrentLocaleControl::getMoneySign(); }

    TextField* field = nullptr;
    QPointer<VQNSmallDigitalKeyboardView> keypad;
    RecordingSmallDelegate delegate;
    int editingChanged = 0;
};

TEST_F(SmallDigitalKeyboardViewTest, ShowsWhileTheFieldEditsAndOkLeavesZeroInAnEmptyFieldBeforeReporting)
{
    keypad->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 0, 150);
    EXPECT_EQ(field->delegate(), keypad.data());

    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_EQ(keypad->parentWidget(), &window);
    const QPointF centre = QRectF(keypad->geometry()).center();
    EXPECT_NEAR(centre.x(), 400, 1);
    EXPECT_NEAR(centre.y(), 300, 1);

    popupstest::tap(keypad->okButton());
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("ok editing=0 shown=0 text=0")});

    // It shows again each time the field edits; dismiss ends the edit the same way.
    field->setText(QString());
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(keypad->isVisible());
    keypad->dismiss();
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("0"));

    // Through the list screens' record as well.
    field->setText(QString());
    VQNDigitalKeyboardControl control;
    control.smallDigitalKeyboardView = keypad;
    ASSERT_TRUE(field->becomeFirstResponder());
    control.dismiss();
    EXPECT_EQ(field->text(), QStringLiteral("0"));
}

TEST_F(SmallDigitalKeyboardViewTest, KeysAndPhysicalTypingGoThroughTheKeypadsDelegate)
{
    keypad->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 0, 150);
    field->setText(QStringLiteral("1"));
    field->setSelectedRange({0, 0});
    ASSERT_TRUE(field->becomeFirstResponder());

    popupstest::tap(keypad->d5Button());
    QTest::keyClicks(field, QStringLiteral("7"));
    delegate.answer = false;
    popupstest::tap(keypad->delButton());

    EXPECT_EQ(field->text(), QStringLiteral("157"));
    EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("ask 1,0,5"), QStringLiteral("ask 2,0,7"),
                                           QStringLiteral("ask 2,1,")}));
    EXPECT_EQ(editingChanged, 2);

    // The point key stays visible but types nothing once disabled.
    delegate.answer = true;
    keypad->disableDotButton();
    popupstest::tap(keypad->dDotButton());
    EXPECT_TRUE(keypad->dDotButton()->isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("157"));
}

TEST_F(SmallDigitalKeyboardViewTest, TheMinusKeyFlipsTheSignOfTheMoneyTextOnTouchDown)
{
    keypad = makeKeypad(true);
    delegate.keypad = keypad;
    keypad->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 0, 150);
    struct Case {
        QString text;
        QString flipped;
    };
    const QList<Case> cases = {
        {QString(), sign() + QStringLiteral("-0")},
        {sign() + QStringLiteral("12.50"), sign() + QStringLiteral("-12.5")},
        {QStringLiteral("8"), sign() + QStringLiteral("-8")},
        {sign() + QStringLiteral("-12.5"), sign() + QStringLiteral("12.5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        field->setText(c.text);
        QTest::mousePress(keypad->negativeButton(), Qt::LeftButton);
        EXPECT_EQ(field->text(), c.flipped);
        QTest::mouseRelease(keypad->negativeButton(), Qt::LeftButton);
    }
    // Pressed twice it comes back to the positive amount; nobody is asked.
    field->setText(sign() + QStringLiteral("3.4"));
    QTest::mouseClick(keypad->negativeButton(), Qt::LeftButton);
    QTest::mouseClick(keypad->negativeButton(), Qt::LeftButton);
    EXPECT_EQ(field->text(), sign() + QStringLiteral("3.4"));
    EXPECT_TRUE(delegate.calls.isEmpty());
    EXPECT_EQ(editingChanged, 0);
}

TEST_F(SmallDigitalKeyboardViewTest, VariantsGrowTheKeypadAndTheArrowPointsAtTheField)
{
    auto* plain = VQViewManager::loadViewOfClass<VQNSmallDigitalKeyboardView>();
    plain->setParent(&window);
    const QSize loaded = plain->size();
    plain->addOKButton();
    EXPECT_EQ(plain->size(), loaded + QSize(0, 60));
    auto* negative = VQViewManager::loadViewOfClass<VQNSmallDigitalKeyboardView>();
    negative->setParent(&window);
    negative->setIsNegative(true);
    negative->addOKButton();
    EXPECT_EQ(negative->size(), loaded + QSize(80, 0));

    const int h = VQNSmallDigitalKeyboardView::ArrowHeight;
    // Arrow up: on top, the digits and the OK row under it.
    plain->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 0, 60);
    EXPECT_EQ(plain->arrowImageView()->geometry(), QRect(45, 0, 30, h));
    EXPECT_EQ(plain->contentView()->y(), h);
    EXPECT_EQ(plain->okButton()->mapTo(plain, QPoint()).y(), h + 240);
    // Arrow down: under the OK row of the plain variant, under the digits of the negative one.
    plain->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 1, 60);
    EXPECT_EQ(plain->findChildren<platform::ui::ImageView*>().size(), 1);
    EXPECT_EQ(plain->arrowImageView()->geometry(), QRect(45, 300, 30, h));
    EXPECT_EQ(plain->contentView()->y(), 0);
    negative->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 1, 60);
    EXPECT_EQ(negative->arrowImageView()->geometry(), QRect(45, 240, 30, h));
    EXPECT_LE(negative->arrowImageView()->geometry().bottom(), negative->height() - 1);
    EXPECT_EQ(field->delegate(), negative);

    // As a popover: under the field, the arrow's tip under the field's middle.
    plain->addSmallDigitalKeyboardView(field, &window, 0);
    EXPECT_EQ(field->delegate(), plain);
    const QRectF frame(plain->keyboardViewCenter() - QPointF(plain->width() / 2.0, plain->height() / 2.0),
                       QSizeF(plain->size()));
    const QRectF fieldFrame(field->geometry());
    EXPECT_NEAR(frame.top(), fieldFrame.bottom(), 0.5);
    EXPECT_NEAR(frame.left() + QRectF(plain->arrowImageView()->geometry()).center().x(), fieldFrame.center().x(), 1);
}

TEST_F(SmallDigitalKeyboardViewTest, ADisabledKeypadStaysHiddenWhileTheFieldEdits)
{
    keypad->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 0, 150);
    keypad->setIsUserEnabled(false);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_FALSE(keypad->isVisible());
}

TEST_F(SmallDigitalKeyboardViewTest, AFieldOutlivingItsKeypadIsLeftWithoutADelegate)
{
    keypad->addSmallDigitalKeyboardView(field, &window, QPointF(400, 300), 0, 150);
    delete keypad.data();
    EXPECT_EQ(field->delegate(), nullptr);
    field->setText(QStringLiteral("1"));
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->insertText(QStringLiteral("2")));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}

// Closing or destroying a screen while an amount is typed into it ends the
// edit and takes the input view down, whether or not the keypad serves the field.
TEST(ClosingAScreenMidEdit, EndsTheEditAndTakesTheInputViewDown)
{
    struct Case {
        const char* name;
        bool keypadBound;
        bool destroy;
    };
    const Case cases[] = {
        {"closed, no keypad", false, false},
        {"closed, keypad bound", true, false},
        {"destroyed, no keypad", false, true},
        {"destroyed, keypad bound", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_unique<QWidget>();
        window->resize(1024, 768);
        auto* field = new TextField(window.get());
        field->setGeometry(100, 100, 200, 40);
        auto* inputView = new QWidget;
        inputView->resize(1024, 300);
        field->setInputView(inputView);
        QPointer<VQNSmallDigitalKeyboardView> keypad;
        if (c.keypadBound) {
            keypad = VQViewManager::loadViewOfClass<VQNSmallDigitalKeyboardView>();
            keypad->setParent(window.get());
            keypad->hide();
            keypad->addOKButton();
            keypad->addSmallDigitalKeyboardView(field, window.get(), QPointF(400, 300), 0, 150);
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(field->becomeFirstResponder());
        ASSERT_EQ(platform::ui::InputViewHost::shownView(), inputView);
        if (keypad) {
            ASSERT_TRUE(keypad->isVisible());
            popupstest::tap(keypad->d5Button());
        } else {
            QTest::keyClicks(field, QStringLiteral("5"));
        }

        if (c.destroy) {
            window.reset();
        } else {
            window->close();
            EXPECT_FALSE(field->isEditing());
            EXPECT_EQ(field->text(), QStringLiteral("5"));
            EXPECT_EQ(inputView->parentWidget(), field);
            EXPECT_TRUE(inputView->isHidden());
            if (keypad) {
                EXPECT_TRUE(keypad->isHidden());
            }
        }
        EXPECT_EQ(platform::ui::InputViewHost::shownView(), nullptr);
        testsupport::processEvents();
    }
}

} // namespace smalldigitalkeyboardviewtest
