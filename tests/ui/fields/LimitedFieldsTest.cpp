#include "FieldsTestSupport.h"

#include "foundation/money/VQCurrentLocaleControl.h"
#include "ui/fields/SSTextField.h"
#include "ui/fields/TextFieldMoney.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using fieldstest::Emoji;

using platform::ui::TextField;


// A limited field whose reports are counted.
struct Limited {
    SSTextField field;
    QStringList reports;

    Limited(SSTextField::InputType type, int maxLength = 0, bool utf8 = true)
    {
        field.setInputType(type);
        field.setMaxLength(maxLength);
        field.setIsUTF8String(utf8);
        field.setTextFieldDidChangeBlock([this](const QString& text) { reports << text; });
    }
    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        fieldstest::key(&field, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST(SSTextField, StartsWithTheDocumentedSettings)
{
    SSTextField field;
    EXPECT_EQ(field.inputType(), 0u);
    EXPECT_EQ(field.maxLength(), -1);
    EXPECT_EQ(field.decimalDigits(), 2);
    EXPECT_TRUE(field.isUTF8String());
    EXPECT_FALSE(field.noSpace());
    EXPECT_EQ(field.maxNum(), 9999999999.0);
    EXPECT_EQ(field.oldString(), "");
    EXPECT_EQ(field.font().pixelSize(), 16);
    EXPECT_EQ(field.clearButtonMode(), TextField::ClearButtonMode::WhileEditing);

    field.setDecimalDigits(0);
    EXPECT_EQ(field.inputType(), 1u);
    EXPECT_EQ(field.keyboardType(), TextField::KeyboardType::NumberPad);

    SSTextField typed;
    typed.setKeyboardType(TextField::KeyboardType::DecimalPad);
    EXPECT_EQ(typed.inputType(), 2u);
}

struct TypingCase {
    const char* name;
    SSTextField::InputType type;
    int maxLength;
    bool utf8;
    QString typed;
    QString expected;
};

void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.name;
}

class SSTextFieldTyping : public testing::TestWithParam<TypingCase> {};

TEST_P(SSTextFieldTyping, KeepsTheLastAcceptedText)
{
    const TypingCase& c = GetParam();
    Limited limited(c.type, c.maxLength, c.utf8);
    fieldstest::typeText(&limited.field, c.typed);
    EXPECT_EQ(limited.field.text(), c.expected);
    EXPECT_EQ(limited.field.oldString(), c.expected);
    // Every keystroke is reported, undone or not, with the final text.
    EXPECT_EQ(limited.reports.size(), c.typed.toUcs4().size());
    EXPECT_EQ(limited.reports.value(limited.reports.size() - 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SSTextFieldTyping,
    testing::Values(TypingCase{"WholeNumberRefusesALetter", 1, 0, true, "12a", "12"},
                    TypingCase{"WholeNumberRefusesAMinus", 1, 0, true, "-", ""},
                    TypingCase{"ElevenDigitsCountAsTheIntLimit", 1, 0, true, "12345678901", "12345678901"},
                    TypingCase{"ThirdDecimalIsCutOff", 2, 0, true, "3.145", "3.14"},
                    TypingCase{"LonePointIsUndone", 2, 0, true, ".", ""},
                    TypingCase{"NegativeDecimalCannotStart", 2, 0, true, "-1", "1"},
                    TypingCase{"Utf8BytesUndoTheThirdHanCharacter", 0, 6, true, "中文字", "中文"},
                    TypingCase{"Utf16UnitsCutTheSeventhCharacter", 0, 6, false, "abcdefg", "abcdef"},
                    TypingCase{"EmojiIsUndone", 0, 0, true, "a" + Emoji, "a"}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST(SSTextField, PasteGoesThroughTheSameCheck)
{
    Limited whole(1);
    fieldstest::typeText(&whole.field, "12");
    whole.paste("3a");
    EXPECT_EQ(whole.field.text(), "12");
    whole.paste("34");
    EXPECT_EQ(whole.field.text(), "1234");

    Limited short16(0, 4, false);
    short16.paste("abcdef");
    EXPECT_EQ(short16.field.text(), "abcd");

}

TEST(SSTextField, OnlySpaceIsClearedButSpacesAroundANumberStay)
{
    Limited blank(0);
    blank.field.setNoSpace(true);
    fieldstest::typeText(&blank.field, "   ");
    EXPECT_EQ(blank.field.text(), "");
    EXPECT_EQ(blank.reports.value(blank.reports.size() - 1), "");

    // A leading space cannot be typed alone, but arrives with a paste.
    Limited spaced(1);
    spaced.field.setNoSpace(true);
    spaced.paste(" 12 ");
    EXPECT_EQ(spaced.field.text(), " 12 ");

    // The decimal cut lands after the spaces it skipped.
    Limited decimal(2);
    decimal.field.setNoSpace(true);
    decimal.paste(" 3.145");
    EXPECT_EQ(decimal.field.text(), " 3.14");
}

TEST(SSTextField, NothingIsCheckedWhileAnInputMethodComposes)
{
    Limited limited(0, 6, true);
    fieldstest::compose(&limited.field, "zhongwen");
    EXPECT_TRUE(limited.reports.isEmpty());
    fieldstest::commit(&limited.field, "中文");
    EXPECT_EQ(limited.field.text(), "中文");
    EXPECT_EQ(limited.reports, QStringList{"中文"});
}

TEST(SSTextField, SetTextChecksAndReports)
{
    Limited limited(1);
    limited.field.setText("12");
    limited.field.setText("x");
    EXPECT_EQ(limited.field.text(), "12");
    // The check reports, then setText reports again.
    EXPECT_EQ(limited.reports, (QStringList{"12", "12", "12", "12"}));
    limited.reports.clear();
    limited.field.setText("");
    EXPECT_EQ(limited.reports, QStringList{""});
}

// The money sign of a test, put back afterwards.
class MoneySign {
public:
    explicit MoneySign(const QLocale& locale)
    {
        VQCurrentLocaleControl::setLocaleSource([locale] { return locale; });
        VQCurrentLocaleControl::sharedInstance().currentLocaleDidChange();
    }
    ~MoneySign()
    {
        VQCurrentLocaleControl::setLocaleSource({});
        VQCurrentLocaleControl::sharedInstance().currentLocaleDidChange();
    }
};

struct MoneyCase {
    QString text;
    int start;
    int length;
    QString replacement;
    bool allowed;
};

TEST(MoneyRule, TableWithTheYuanSign)
{
    MoneySign yuan(QLocale(QLocale::Chinese, QLocale::China));
    const QString s = VQCurrentLocaleControl::getMoneySign();
    ASSERT_FALSE(s.isEmpty());
    const MoneyCase cases[] = {
        {s + "12", 3, 0, "3", true},
        {s + "12.34", 6, 0, "5", false},
        {s + "12.3", 5, 0, "4", true},
        {s + "100000", 7, 0, "0", false},       // 1000000
        {s + "999999", 7, 0, ".5", false},      // 999999.5
        {s + "99999", 6, 0, "9", true},         // 999999
        {s, 1, 0, "-", true},
        {s + "12", 0, 1, "", true},             // the sign may go while the rest matches
        {s, 0, 1, "", false},                   // but not from a field holding only the sign
        {"100000", 6, 0, "0", false},           // the cap holds without the sign
        {"99999", 5, 0, "9", true},
        {"", 0, 0, "5", true},
        {s + "1", 2, 0, "2.345", false},        // a paste must match as a whole
        {s + "12", 5, 0, "3", false},           // a range outside the text
    };
    for (const MoneyCase& c : cases) {
        QLineEdit field(c.text);
        EXPECT_EQ(ui::textFieldShouldChangeCharactersInRange(field, c.start, c.length, c.replacement), c.allowed)
            << c.text.toStdString() << " @" << c.start << "+" << c.length << " '" << c.replacement.toStdString()
            << "'";
    }
}

TEST(MoneyRule, DollarSignIsMatchedLiterally)
{
    // The sign of US dollars, "U.S.$", is full of pattern characters.
    MoneySign dollar(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString s = VQCurrentLocaleControl::getMoneySign();
    ASSERT_EQ(s, "U.S.$");
    const MoneyCase cases[] = {
        {s + "99999", 10, 0, "9", true},
        {s + "100000", 11, 0, "0", false},
        {s + "12", 1, 1, "X", false}, // "UXS.$12" is not the sign
        {s, 0, 5, "", false},
        {s, 5, 0, "-1.5", true},
    };
    for (const MoneyCase& c : cases) {
        QLineEdit field(c.text);
        EXPECT_EQ(ui::textFieldShouldChangeCharactersInRange(field, c.start, c.length, c.replacement), c.allowed)
            << c.text.toStdString() << " @" << c.start << " '" << c.replacement.toStdString() << "'";
    }
}

// A money field as a screen builds it: its delegate answers with the money rule.
class MoneyFieldDelegate : public platform::ui::TextFieldDelegate {
public:
    bool shouldChangeCharactersInRange(TextField* field, int start, int length, const QString& replacement) override
    {
        return ui::textFieldShouldChangeCharactersInRange(*field, start, length, replacement);
    }
};

TEST(MoneyRule, DrivesARealFieldWithAndWithoutTheSign)
{
    MoneySign yuan(QLocale(QLocale::Chinese, QLocale::China));
    const QString s = VQCurrentLocaleControl::getMoneySign();
    MoneyFieldDelegate delegate;
    TextField field;
    field.setDelegate(&delegate);
    ui::setMonenSignText(field, "");
    fieldstest::typeText(&field, "9999999");
    EXPECT_EQ(field.text(), s + "999999");

    // Take the sign away: the cap still holds, typed or pasted.
    field.setSelectedRange({0, 1});
    fieldstest::key(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), "999999");
    field.setSelectedRange({6, 0});
    fieldstest::typeText(&field, "9");
    EXPECT_EQ(field.text(), "999999");
    QGuiApplication::clipboard()->setText("0");
    fieldstest::key(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "999999");

    ui::textFieldEditingDidEnd(field);
    EXPECT_EQ(field.text(), s + "999999");
}

TEST(LengthAndDecimalRule, TypedAndPasted)
{
    const MoneyCase cases[] = {
        {"12.34", 5, 0, "5", false},
        {"12.34", 5, 0, ".", false},
        {"12.34", 0, 0, "9", true},
        {"", 0, 0, ".", false},
        {"12.3", 2, 2, "", true},
        {"1234567", 7, 0, "8", true},
        {"12345678", 8, 0, "9", false},
        {"", 0, 0, "3.14", true},       // pasted: each character as if typed
        {"", 0, 0, "1a", false},
        {"1", 1, 0, "2345678", true},
        {"1", 1, 0, "23456789", false},
        {"", 0, 0, "1.2.3", false},
        {"", 0, 0, "1.234", false},
    };
    for (const MoneyCase& c : cases) {
        QLineEdit field(c.text);
        EXPECT_EQ(ui::textFieldShouldChangeCharactersInRange(field, c.start, c.length, c.replacement, 8, 2), c.allowed)
            << c.text.toStdString() << " @" << c.start << " '" << c.replacement.toStdString() << "'";
    }
}

TEST(MoneyTexts, NormaliseAndStripTheSign)
{
    MoneySign yuan(QLocale(QLocale::Chinese, QLocale::China));
    const QString s = VQCurrentLocaleControl::getMoneySign();
    QLineEdit field;
    field.setText(s + "ab");
    ui::textFieldEditingDidEnd(field);
    EXPECT_EQ(field.text(), s + "0");
    field.setText(s + "12.50");
    ui::textFieldEditingDidEnd(field);
    EXPECT_EQ(field.text(), s + "12.5");

    const std::pair<QString, QString> stripped[] = {{s, "0"}, {"", "0"}, {s + "12", "12"}, {"12", "12"}};
    for (const auto& [text, expected] : stripped) {
        field.setText(text);
        EXPECT_EQ(ui::getMonenSignText(field), expected) << text.toStdString();
    }
    EXPECT_EQ(ui::getRightAmount(s + "-3.5"), platform::Decimal::fromString(QStringLiteral("-3.5")));
    EXPECT_EQ(ui::getRightAmount("abc"), platform::Decimal::zero());
}

} // namespace
