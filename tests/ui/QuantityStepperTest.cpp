#include "QuantityTestSupport.h"

#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "core/screens/VQViewManager.h"
#include "ui/fields/VQTextField.h"
#include "ui/quantity/VQEditQuantityCommonView.h"
#include "ui/quantity/VQStepper.h"

#include <QLabel>

namespace {

using platform::Decimal;

// A stepper in the window with every callback writing into a log.
class StepperTest : public quantitytest::QuantityTest {
protected:
    void SetUp() override
    {
        quantitytest::QuantityTest::SetUp();
        container = new QWidget(&window);
        container->setGeometry(10, 10, 160, 40);
        container->show();
        stepper = VQStepper::addStepperToView(container, QRect(0, 0, 160, 40), 0, 0, 0);
        ASSERT_NE(stepper, nullptr);
        stepper->modeStatus = 3;
        stepper->modifyQuantityBlock = [this](const Decimal& q) { modified << q.stringValue(); };
        stepper->overMaxQuantityBlock = [this] { ++overMax; };
        stepper->isFirstResponderBlock = [this](bool first) { focus << first; };
    }

    void type(const QString& keys)
    {
        stepper->textField->becomeFirstResponder();
        stepper->textField->selectAll();
        QTest::keyClicks(stepper->textField, keys);
    }

    QWidget* container = nullptr;
    VQStepper* stepper = nullptr;
    QStringList modified;
    int overMax = 0;
    QList<bool> focus;
};

TEST_F(StepperTest, StartsAtItsValueWithTheDefaultLimit)
{
    EXPECT_EQ(stepper->textField->text(), QStringLiteral("0"));
    EXPECT_EQ(stepper->actualMaxValue, 100000);
    EXPECT_EQ(stepper->parentWidget(), container);
}

TEST_F(StepperTest, ValueOverTheLimitIsReplacedByTheLimit)
{
    type(QStringLiteral("200000"));
    EXPECT_EQ(overMax, 1);
    EXPECT_EQ(stepper->textField->text(), QStringLiteral("100000"));
    EXPECT_EQ(modified.last(), QStringLiteral("100000"));
    EXPECT_FALSE(modified.contains(QStringLiteral("200000")));
    EXPECT_EQ(stepper->currValue(), 100000);

    // A lower limit: plus from it is refused, and the owner hears the limit again.
    stepper->setStepperMaxValue(5);
    stepper->setQuantity(5);
    modified.clear();
    stepper->increase();
    EXPECT_EQ(overMax, 2);
    EXPECT_EQ(modified, QStringList{"5"});
    EXPECT_EQ(stepper->currValue(), 5);
}

TEST_F(StepperTest, VerifyCallbackDecidesGrowthOutsideRefundMode)
{
    int asked = 0;
    bool answer = false;
    stepper->verifyCanModifyQuantityBlock = [&](std::function<void(bool)> completion, double increase) {
        ++asked;
        EXPECT_GT(increase, 0);
        completion(answer);
    };
    stepper->setQuantity(3);

    // Refused: plus leaves the value, a larger typed number is taken back.
    stepper->increase();
    EXPECT_EQ(stepper->currValue(), 3);
    type(QStringLiteral("9"));
    EXPECT_EQ(stepper->textField->text(), QStringLiteral("3"));
    EXPECT_EQ(stepper->currValue(), 3);
    EXPECT_EQ(asked, 2);
    // A smaller number needs no question.
    type(QStringLiteral("2"));
    EXPECT_EQ(stepper->currValue(), 2);
    EXPECT_EQ(asked, 2);

    answer = true;
    stepper->increase();
    EXPECT_EQ(stepper->currValue(), 3);
    EXPECT_EQ(asked, 3);

    // Refund mode never asks and has no limit.
    stepper->modeStatus = 2;
    stepper->setStepperMaxValue(3);
    stepper->increase();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(stepper->currValue(), 4);
    EXPECT_EQ(overMax, 0);
}

TEST_F(StepperTest, SaleModeLimitsOnlyWhenStockMayNotGoBelowZero)
{
    struct Case {
        int stockBelowZero;
        bool verify;
        const char* reported;
    };
    const Case cases[] = {{0, false, "200000"}, {1, false, "100000"}, {1, true, "200000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stockBelowZero);
        auto option = std::make_shared<VQUserOption>();
        option->stockBelowZero = c.stockBelowZero;
        VQAppContext::setUserOption(option);
        stepper->modeStatus = 1;
        stepper->verifyCanModifyQuantityBlock = nullptr;
        if (c.verify)
            stepper->verifyCanModifyQuantityBlock = [](std::function<void(bool)> completion, double) { completion(true); };
        stepper->setQuantity(1);
        stepper->setQuantity(200000);
        EXPECT_EQ(modified.last(), QString::fromLatin1(c.reported));
    }
    VQAppContext::setUserOption(nullptr);
}

TEST_F(StepperTest, OnlyChangesAreReportedRoundedToTwoPlaces)
{
    stepper->setQuantity(2.456);
    EXPECT_EQ(stepper->textField->text(), QStringLiteral("2.46"));
    EXPECT_EQ(modified, QStringList{"2.46"});
    stepper->setQuantity(2.456);
    EXPECT_EQ(modified, QStringList{"2.46"});

    // Clearing the field and ending the editing reports 0.
    stepper->textField->becomeFirstResponder();
    stepper->textField->selectAll();
    stepper->textField->deleteBackward();
    stepper->textField->resignFirstResponder();
    EXPECT_EQ(modified.last(), QStringLiteral("0"));
    EXPECT_EQ(stepper->currValue(), 0);

    // resetValue shows 0 but plus goes on from the value.
    stepper->setQuantity(4);
    stepper->resetValue();
    EXPECT_EQ(stepper->textField->text(), QStringLiteral("0"));
    stepper->increase();
    EXPECT_EQ(stepper->textField->text(), QStringLiteral("5"));
}

TEST_F(StepperTest, MinusStopsAtTheMinimum)
{
    stepper->setStepperMinValue(1);
    stepper->setQuantity(1);
    focus.clear();
    modified.clear();
    stepper->decrease();
    EXPECT_EQ(stepper->currValue(), 1);
    EXPECT_TRUE(focus.isEmpty());
    EXPECT_TRUE(modified.isEmpty());

    // One step would go below the minimum: it stops there, not at -0.5.
    stepper->setStepperMinValue(0);
    stepper->setQuantity(0.5);
    quantitytest::tap(stepper->decreaseButton);
    EXPECT_EQ(stepper->currValue(), 0);
    EXPECT_EQ(modified.last(), QStringLiteral("0"));
    EXPECT_EQ(focus, QList<bool>{false});
}

class QuantityPopupTest : public quantitytest::QuantityTest {
protected:
    VQEditQuantityCommonView* open(const QString& start, const QString& title = QString())
    {
        auto* view = VQViewManager::loadViewOfClass<VQEditQuantityCommonView>();
        EXPECT_NE(view, nullptr);
        view->setParent(&window);
        if (!title.isNull())
            view->titleLabel->setText(title);
        view->initEditQuantityCommonViewWithLastEditQuantity(
            start, [this] { log << QStringLiteral("cancel"); }, [this](const QString& q) { log << q; }, nullptr,
            [this](VQTextField*) { log << QStringLiteral("end"); });
        view->show();
        return view;
    }
    QStringList log;
};

TEST_F(QuantityPopupTest, StepsByOneWithoutBounds)
{
    auto* view = open(QStringLiteral("1"));
    EXPECT_EQ(view->titleLabel->text(), QStringLiteral("编辑数量"));
    EXPECT_EQ(view->textField->text(), QStringLiteral("1"));
    quantitytest::tap(view->increaseButton);
    EXPECT_EQ(view->textField->text(), QStringLiteral("2"));
    view->setCurrValue(QStringLiteral("0.5"));
    view->decrease();
    EXPECT_EQ(view->textField->text(), QStringLiteral("-0.5"));
    quantitytest::tap(view->okButton);
    quantitytest::tap(view->cancelButton);
    EXPECT_EQ(log, (QStringList{"-0.5", "cancel"}));
}

TEST_F(QuantityPopupTest, TypedTextIsTidiedAsItIsTyped)
{
    auto* view = open(QStringLiteral("1"), QStringLiteral("延期数量"));
    EXPECT_EQ(view->titleLabel->text(), QStringLiteral("延期数量"));
    const std::pair<const char*, const char*> cases[] = {
        {"1.236", "1.24"}, {"1.2.3", "1.23"}, {"12.", "12."}, {"abc", "0"}, {"007", "7"}, {".5", "0.5"},
    };
    for (const auto& [typed, shown] : cases) {
        view->textField->becomeFirstResponder();
        view->textField->selectAll();
        view->textField->insertText(QString::fromLatin1(typed));
        EXPECT_EQ(view->textField->text(), QString::fromLatin1(shown)) << typed;
        EXPECT_EQ(view->currValue(), QString::fromLatin1(shown)) << typed;
    }
    // Ending the editing tells the owner and gives up the focus.
    view->textField->resignFirstResponder();
    EXPECT_EQ(log, QStringList{"end"});
    EXPECT_FALSE(view->textField->isFirstResponder());
}

} // namespace
