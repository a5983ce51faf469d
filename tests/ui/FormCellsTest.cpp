#include "core/screens/VQViewManager.h"
#include "foundation/money/VQCurrentLocaleControl.h"
#include "members/VQMember.h"
#include "platform/uikit/KeyboardNotifications.h"
#include "platform/uikit/TextField.h"
#include "reservations/VQNTitleAndDetailObjectModel.h"
#include "reservations/VQNTitleAndTelModel.h"
#include "staff/VQGuider.h"
#include "support/EventLoop.h"
#include "ui/fields/VQTextField.h"
#include "ui/forms/VQNTitleAndButtonCell.h"
#include "ui/forms/VQNTitleAndDetailTitleModel.h"
#include "ui/forms/VQNTitleAndTextFieldCell.h"
#include "ui/forms/VQNTitleAndTextViewCell.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace formcellstest {

std::shared_ptr<VQGuider> guider(const QString& jobNumber, const QString& name)
{
    auto staff = std::make_shared<VQGuider>();
    staff->jobNumber = jobNumber;
    staff->name = name;
    return staff;
}

std::shared_ptr<VQNTitleAndDetailTitleModel> amountRow(const QString& amount, bool editable, bool fieldEnabled = true)
{
    auto row = std::make_shared<VQNTitleAndDetailTitleModel>();
    row->setCellDataType(VQNTitleAndTextFieldCell::kAmountRow);
    row->customTitle = QStringLiteral("定金");
    row->detailTitle = amount;
    row->setControlEditable(editable);
    row->textFieldEnabled = fieldEnabled;
    return row;
}

std::shared_ptr<VQNTitleAndTelModel> phoneRow(VQNTitleAndTelModel::Value value, bool editable)
{
    auto row = std::make_shared<VQNTitleAndTelModel>();
    row->customTitle = QStringLiteral("电话");
    row->obj = std::move(value);
    row->setControlEditable(editable);
    return row;
}

// Each cell shown in its own window, as a table shows it.
class FormCellsTest : public ::testing::Test {
protected:
    template <class T>
    std::unique_ptr<T> shown()
    {
        std::unique_ptr<T> cell(VQViewManager::loadViewOfClass<T>());
        cell->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(cell.get()));
        return cell;
    }
    static QString sign() { return VQCurrentLocaleControl::getMoneySign(); }
    // Editing begins and ends, as when the focus enters and leaves the field.
    static void edit(VQTextField* field, const QString& text)
    {
        ASSERT_TRUE(field->becomeFirstResponder());
        field->setText(text);
        ASSERT_TRUE(field->resignFirstResponder());
    }
};

TEST_F(FormCellsTest, ButtonRowShowsTheChosenStaffMemberAfterEachCompletion)
{
    auto cell = shown<VQNTitleAndButtonCell>();
    auto row = std::make_shared<VQNTitleAndDetailObjectModel>();
    row->customTitle = QStringLiteral("服务人员");
    row->setControlEditable(true);
    std::shared_ptr<VQGuider> next = guider(QStringLiteral("J001"), QStringLiteral("张三"));
    QList<std::shared_ptr<VQGuider>> offered;
    cell->tapButtonBlock = [&](std::shared_ptr<VQGuider> current, VQNTitleAndButtonCell::Completion done) {
        offered << current;
        done(next);
    };
    cell->configureCellWithModel(row);
    EXPECT_EQ(cell->descButton->text(), QStringLiteral("无"));

    const std::shared_ptr<VQGuider> chosen = next;
    QTest::mouseClick(cell->descButton, Qt::LeftButton);
    EXPECT_EQ(offered.constLast(), nullptr);
    EXPECT_EQ(cell->descButton->text(), QStringLiteral("J001 张三"));
    EXPECT_EQ(row->obj, chosen);

    next = nullptr;
    QTest::mouseClick(cell->descButton, Qt::LeftButton);
    EXPECT_EQ(offered.constLast()->jobNumber, QStringLiteral("J001")) << "the owner is offered the current choice";
    EXPECT_EQ(cell->descButton->text(), QStringLiteral("无"));
    EXPECT_EQ(row->obj, nullptr);
}

TEST_F(FormCellsTest, EditableFlagGatesEveryControlAndAmountFieldFlag)
{
    auto button = shown<VQNTitleAndButtonCell>();
    auto view = shown<VQNTitleAndTextViewCell>();
    auto field = shown<VQNTitleAndTextFieldCell>();
    auto object = std::make_shared<VQNTitleAndDetailObjectModel>();
    button->configureCellWithModel(object);
    auto remarks = std::make_shared<VQNTitleAndDetailTitleModel>();
    view->configureCellWithModel(remarks);
    EXPECT_FALSE(button->descButton->isEnabled());
    EXPECT_FALSE(view->textView->isEnabled());

    const struct {
        std::shared_ptr<VQNCellData> row;
        bool enabled;
    } cases[] = {
        {amountRow(QStringLiteral("5"), false, true), false},
        {amountRow(QStringLiteral("5"), true, false), false},
        {amountRow(QStringLiteral("5"), true, true), true},
        {phoneRow(QStringLiteral("138"), false), false},
        {phoneRow(QStringLiteral("138"), true), true},
    };
    for (const auto& c : cases) {
        field->configureCellWithModel(c.row);
        EXPECT_EQ(field->textField->isEnabled(), c.enabled) << c.row->cellDataType() << " " << c.row->controlEditable();
    }
}

TEST_F(FormCellsTest, AmountRowStoresThePlainAmountAndShowsItWithTheSign)
{
    auto cell = shown<VQNTitleAndTextFieldCell>();
    auto row = amountRow(QStringLiteral("3"), true);
    cell->configureCellWithModel(row);
    EXPECT_EQ(cell->textField->text(), sign() + QStringLiteral("3"));

    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {QString(), QStringLiteral("0")},
        {QStringLiteral("12.50"), QStringLiteral("12.5")},
        {QStringLiteral("abc"), QStringLiteral("0")},
        {sign() + QStringLiteral("8.20"), QStringLiteral("8.2")},
    };
    for (const auto& c : cases) {
        edit(cell->textField, c.typed);
        EXPECT_EQ(row->detailTitle, c.stored) << c.typed.toStdString();
        EXPECT_EQ(cell->textField->text(), sign() + c.stored) << c.typed.toStdString();
    }
}

TEST_F(FormCellsTest, PhoneRowKeepsItsMemberUnlessTheTextChanges)
{
    auto cell = shown<VQNTitleAndTextFieldCell>();
    auto member = std::make_shared<VQMember>();
    member->tel = QStringLiteral("13800000000");
    auto row = phoneRow(member, true);
    QStringList searched;
    cell->searchTelBlock = [&](const QString& text) { searched << text; };
    cell->configureCellWithModel(row);
    EXPECT_EQ(cell->textField->text(), QStringLiteral("13800000000"));

    edit(cell->textField, QStringLiteral("13800000000"));
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<VQMember>>(row->obj)) << "an unchanged row keeps its member";

    edit(cell->textField, QStringLiteral("139"));
    ASSERT_TRUE(std::holds_alternative<QString>(row->obj));
    EXPECT_EQ(std::get<QString>(row->obj), QStringLiteral("139"));

    ASSERT_TRUE(cell->textField->becomeFirstResponder());
    QTest::keyClick(cell->textField, Qt::Key_Return);
    EXPECT_EQ(searched, QStringList{QStringLiteral("139")});
}

TEST_F(FormCellsTest, TextViewWritesUserEditsOnly)
{
    auto cell = shown<VQNTitleAndTextViewCell>();
    auto row = std::make_shared<VQNTitleAndDetailTitleModel>();
    row->setControlEditable(true);
    cell->configureCellWithModel(row);
    EXPECT_TRUE(row->detailTitle.isNull()) << "filling the row writes nothing back";
    cell->textView->setFocus();
    QTest::keyClicks(cell->textView, QStringLiteral("ab"));
    EXPECT_EQ(row->detailTitle, QStringLiteral("ab"));
}

TEST_F(FormCellsTest, SeparatorIsGreyAndStartsTwentyPointsInWhateverColourIsPassed)
{
    auto cell = shown<VQNTitleAndTextFieldCell>();
    cell->setSeparatorColor(Qt::red);
    testsupport::processEvents();
    const QImage image = cell->grab().toImage();
    const int bottom = image.height() - 1;
    EXPECT_EQ(image.pixelColor(25, bottom), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_NE(image.pixelColor(10, bottom), QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(cell->lineViewSets().size(), 1);
}

// Rows made before they have a screen, then placed low on one: while a row's
// field is edited the keyboard pushes the screen's content up just enough,
// another row takes over from the same start, and one hide brings it back.
TEST_F(FormCellsTest, EditedRowsStayAboveTheKeyboard)
{
    QWidget window;
    window.resize(800, 600);
    auto* content = new QWidget(&window);
    content->setGeometry(0, 0, 800, 600);
    std::unique_ptr<VQNTitleAndTextFieldCell> lower(VQViewManager::loadViewOfClass<VQNTitleAndTextFieldCell>());
    std::unique_ptr<VQNTitleAndTextFieldCell> upper(VQViewManager::loadViewOfClass<VQNTitleAndTextFieldCell>());
    lower->configureCellWithModel(amountRow(QStringLiteral("1"), true));
    upper->configureCellWithModel(amountRow(QStringLiteral("2"), true));
    lower->setParent(content);
    upper->setParent(content);
    lower->setGeometry(0, 520, 600, 60);
    upper->setGeometry(0, 400, 600, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto keyboard = [](const char* name, const QRectF& frame) {
        platform::ui::KeyboardNotice notice;
        notice.frameEnd = frame;
        notice.duration = 0; // moves at once
        notice.post(name);
    };
    const QRectF up(0, 300, 800, 300);
    const auto bottomOf = [&](QWidget* field) { return field->mapTo(&window, QPoint(0, field->height())).y(); };

    ASSERT_TRUE(lower->textField->becomeFirstResponder());
    keyboard(platform::ui::KeyboardWillShowNotification, up);
    EXPECT_EQ(bottomOf(lower->textField), 300 - 10);
    EXPECT_LT(content->y(), 0);

    ASSERT_TRUE(upper->textField->becomeFirstResponder());
    keyboard(platform::ui::KeyboardWillShowNotification, up);
    EXPECT_EQ(bottomOf(upper->textField), 300 - 10) << "placed from the content's start, not from where the other row left it";

    keyboard(platform::ui::KeyboardWillHideNotification, up.translated(0, 300));
    EXPECT_EQ(content->pos(), QPoint(0, 0));
    upper->textField->resignFirstResponder();
    lower.reset();
    upper.reset();
}

} // namespace formcellstest
