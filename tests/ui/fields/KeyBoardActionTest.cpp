#include "FieldsTestSupport.h"

#include "ui/fields/VQKeyBoardAction.h"

#include <gtest/gtest.h>

namespace {

using fieldstest::Emoji;

struct ChangeCase {
    const char* name;
    QString text;
    int start;
    int length;
    QString replacement;
    qint64 max;
    bool success;
    QString message; // null for a success
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString Digits = QStringLiteral("只能输入数字和小数点");
const QString TwoPlaces = QStringLiteral("小数点后面最多跟两位");

class DecimalPadRule : public testing::TestWithParam<ChangeCase> {};

TEST_P(DecimalPadRule, AnswersWithItsMessage)
{
    const ChangeCase& c = GetParam();
    const VQKeyBoardActionRecall recall =
        VQKeyBoardAction::decimalPadHandleText(c.text, c.start, c.length, c.replacement, c.max);
    EXPECT_EQ(recall.success, c.success);
    EXPECT_EQ(recall.errorMessage, c.message);
    EXPECT_EQ(recall.errorMessage.isNull(), c.success);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalPadRule,
    testing::Values(
        ChangeCase{"ReturnPassesAtTheMaximum", "12", 2, 0, "\n", 2, true, {}},
        ChangeCase{"DigitBeyondTheMaximum", "12", 2, 0, "3", 2, false, QStringLiteral("最多输入2位")},
        ChangeCase{"PointIntoEmptyField", "", 0, 0, ".", 8, false, Digits},
        ChangeCase{"PointAtTheStartOfDigits", "12", 0, 0, ".", 8, false, Digits},
        ChangeCase{"PointAfterDigits", "12", 2, 0, ".", 8, true, {}},
        ChangeCase{"SecondPoint", "1.2", 3, 0, ".", 8, false, Digits},
        ChangeCase{"SecondDecimal", "1.2", 3, 0, "5", 8, true, {}},
        ChangeCase{"ThirdDecimal", "1.25", 4, 0, "6", 8, false, TwoPlaces},
        ChangeCase{"DigitBeforeThePoint", "1.25", 0, 0, "9", 8, true, {}},
        ChangeCase{"Letter", "12", 2, 0, "a", 8, false, Digits},
        ChangeCase{"DeletionAlwaysPassesWithoutPoint", "123", 2, 1, "", 8, true, {}},
        ChangeCase{"DeletingThirdDecimalIsRefused", "1.256", 4, 1, "", 8, false, TwoPlaces},
        ChangeCase{"DeletingSecondDecimal", "1.256", 3, 1, "", 8, true, {}},
        ChangeCase{"OverwritingTheDecimalsInPlace", "1.25", 2, 2, "34", 8, true, {}},
        // Lengths count UTF-16 code units: the emoji counts two.
        ChangeCase{"EmojiCountsTwoTowardsTheMaximum", "1234567", 7, 0, Emoji, 8, false,
                   QStringLiteral("最多输入8位")},
        ChangeCase{"EmojiThatFitsIsStillNoDigit", "123456", 6, 0, Emoji, 8, false, Digits},
        // A paste is judged as typed, key by key.
        ChangeCase{"PasteOfTwoPoints", "45", 2, 0, "1.2.3", 8, false, Digits},
        ChangeCase{"PastePastTheSecondDecimal", "1.2", 3, 0, "56", 8, false, TwoPlaces},
        ChangeCase{"PasteOfAnAmount", "", 0, 0, "3.14", 8, true, {}},
        ChangeCase{"PasteBeyondTheMaximum", "123", 3, 0, "456789", 8, false, QStringLiteral("最多输入8位")}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(KeyBoardActionRules, OtherChangeRules)
{
    const QString barcodeMessage = QStringLiteral("条码输入有误，只支持数字，字母，中划线且最大长度为4");
    struct Case {
        VQKeyBoardActionRecall recall;
        bool success;
        QString message;
    } cases[] = {
        {VQKeyBoardAction::barcodePadHandleText("abcd", 4, 0, "\n", 4), true, {}},
        {VQKeyBoardAction::barcodePadHandleText("", 0, 0, "a-9", 4), true, {}},
        {VQKeyBoardAction::barcodePadHandleText("a", 1, 0, "_", 4), false, barcodeMessage},
        {VQKeyBoardAction::barcodePadHandleText("abc", 3, 0, "de", 4), false, QStringLiteral("最多输入4位")},
        {VQKeyBoardAction::numberPadHandleText("", 0, 0, "12a", 8), false, QStringLiteral("只允许输入数字")},
        {VQKeyBoardAction::numberPadHandleText("1", 1, 0, "\n", 1), true, {}},
        {VQKeyBoardAction::maxCharacterKeyboardHandle("ab", 2, 0, "\n", 2), false, QStringLiteral("最多输入2位")},
        {VQKeyBoardAction::maxCharacterKeyboardHandle("a", 1, 0, Emoji, 2), false, QStringLiteral("最多输入2位")},
        {VQKeyBoardAction::maxCharacterKeyboardHandle("ab", 0, 2, Emoji, 2), true, {}},
    };
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.recall.success, c.success) << "row " << row;
        EXPECT_EQ(c.recall.errorMessage, c.message) << "row " << row;
        ++row;
    }
}

TEST(KeyBoardActionRules, WholeTextChecks)
{
    const QString decimalMessage = QStringLiteral("输入有误，只支持输入数字和一个小数点，且小数点后最多只能跟两位");
    const QString accountMessage =
        QStringLiteral("用户输入有误，只支持数字，字母，下划线且最小长度为6最大长度为5");
    struct Case {
        VQKeyBoardActionRecall recall;
        QString message; // null: passes
    } cases[] = {
        {VQKeyBoardAction::decimalPadHandleTextCheck("", 8), {}},
        {VQKeyBoardAction::decimalPadHandleTextCheck(".5", 8), {}},
        {VQKeyBoardAction::decimalPadHandleTextCheck("5.", 8), decimalMessage},
        {VQKeyBoardAction::decimalPadHandleTextCheck("1.234", 8), decimalMessage},
        {VQKeyBoardAction::decimalPadHandleTextCheck("123456789", 8), QStringLiteral("最多输入8位")},
        {VQKeyBoardAction::memberCardCodeCheck(QString(32, QLatin1Char('a'))), {}},
        {VQKeyBoardAction::memberCardCodeCheck(QString(33, QLatin1Char('7'))), QStringLiteral("会员卡号最多32个字符")},
        {VQKeyBoardAction::memberCardCodeCheck("12-34"), QStringLiteral("会员卡号只能是字母或者数字")},
        {VQKeyBoardAction::memberCardCodeCheck(QString()), QStringLiteral("请输入卡号")},
        {VQKeyBoardAction::barcodeCheck("AB-12", 8), {}},
        {VQKeyBoardAction::barcodeCheck("AB 12", 8),
         QStringLiteral("条码输入有误，只支持数字，字母，中划线且最大长度为8")},
        {VQKeyBoardAction::accountCheck("abc", 5), accountMessage},
        {VQKeyBoardAction::accountCheck("abcdef", 5), QStringLiteral("最多输入5位")},
        {VQKeyBoardAction::accountCheck("cashier_01", 16), {}},
        {VQKeyBoardAction::emailCheck("write to shop@example.cn today"), {}},
        {VQKeyBoardAction::emailCheck("shop@example"), QStringLiteral("邮箱格式不对，请参照格式“name@example.com”")},
        {VQKeyBoardAction::telCheck("call 13800138000 now"), {}},
        {VQKeyBoardAction::telCheck("010-12345678-12"), {}},
        // "\d" takes digits of any script, full-width ones included.
        {VQKeyBoardAction::telCheck(QStringLiteral("１３８００１３８０００")), {}},
        {VQKeyBoardAction::telCheck("12345"), QStringLiteral("电话格式不对，请重新输入")},
    };
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(c.recall.success, c.message.isNull()) << "row " << row;
        EXPECT_EQ(c.recall.errorMessage, c.message) << "row " << row;
        ++row;
    }
    EXPECT_FALSE(VQKeyBoardAction::checkWithRex("([", "anything"));
}

} // namespace
