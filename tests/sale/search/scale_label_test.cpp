// Scale label forms: the stored choice and the decoding of a code by it.
#include "SearchFixture.h"

namespace scale_label_test {

using ScaleLabelTest = SearchTest;

TEST_F(ScaleLabelTest, TheChoiceOfFormIsKeptAndNoneMeansNoForm)
{
    EXPECT_FALSE(VQProcessBarcodeScales::isSetBarcodeScalesForm());
    EXPECT_FALSE(VQProcessBarcodeScales::processBarcodeScales(QStringLiteral("21234567")));

    VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("FWWWWWWC"));
    EXPECT_TRUE(VQProcessBarcodeScales::isSetBarcodeScalesForm());
    EXPECT_EQ(VQProcessBarcodeScales::getBarcodeScalesForm(), QStringLiteral("FWWWWWWC"));

    VQProcessBarcodeScales::setBarcodeScalesForm(QStringLiteral("无"));
    EXPECT_FALSE(VQProcessBarcodeScales::isSetBarcodeScalesForm());
    EXPECT_FALSE(VQProcessBarcodeScales::processBarcodeScales(QStringLiteral("无")));

    VQProcessBarcodeScales::setBarcodeScalesForm(QString());
    EXPECT_TRUE(VQProcessBarcodeScales::getBarcodeScalesForm().isNull());
    EXPECT_EQ(VQProcessBarcodeScales::forms().size(), 14);
}

TEST_F(ScaleLabelTest, CodesAreTakenApartByTheForm)
{
    struct Case {
        const char* form;
        const char* code;
        const char* prefixConfig; // configuration 1004, nullptr: none
        bool decoded;
        const char* barcode; // nullptr: unset
        const char* amount;
        const char* weight;
        const char* check;
    };
    const Case cases[] = {
        {"FFWWWWWEEEEEC", "0200081006685", nullptr, true, "0200081", "6.68", nullptr, "5"},
        {"FFWWWWWEEEEEC", "0200081006685", "1,02", true, "00081", "6.68", nullptr, "5"},
        {"FFWWWWWEEEEEC", "2100123006685", "1,21", true, "00123", "6.68", nullptr, "5"},
        {"FFWWWWWEEEEEC", "2100123006685", "1,22", true, "2100123", "6.68", nullptr, "5"},
        {"FFWWWWWEEEEEC", "2100123006685", "0,21", true, "2100123", "6.68", nullptr, "5"}, // prefix switched off
        {"FWWWWWWNNNNNC", "2123456012503", nullptr, true, "2123456", nullptr, "1.25", "3"},
        {"FWWWWWWNNNNNC", "2123456000503", nullptr, true, "2123456", nullptr, "0.05", "3"},
        {"FFWWWWWEEEEENNNNNC", "210012300500012508", nullptr, true, "2100123", "5", "1.25", "8"},
        {"FWWWWWWC", "21234567", nullptr, true, "2123456", nullptr, nullptr, "7"},
        {"DDDDDDDDDDDDC", "6901234567892", nullptr, true, nullptr, nullptr, nullptr, "2"},
        {"FWWWWWEEEEEC+NNNNN", "21234500500701250", nullptr, false, nullptr, nullptr, nullptr, nullptr},
        {"FWWWWWEEEEEC+NNNNN", "212345005007X01250", nullptr, true, "212345", "5", "1.25", "7"},
        {"FWWWWWWEEEEEC", "2123456000005", nullptr, true, "2123456", "0", nullptr, "5"},
        {"FWWWWWWEEEEENNNNNC", "2123456ABCDE012503", nullptr, true, "2123456", nullptr, "1.25", "3"},
        {"FFWWWWWEEEEEC", "690123456789", nullptr, false, nullptr, nullptr, nullptr, nullptr},
        {"FWWWWWWC", "", nullptr, false, nullptr, nullptr, nullptr, nullptr},
        {"FWWWWWWEEEEEC", "210012300500012508", nullptr, false, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString label = QStringLiteral("%1 %2 %3").arg(c.form, c.code, c.prefixConfig ? c.prefixConfig : "-");
        setConfig(1004, c.prefixConfig ? QString::fromLatin1(c.prefixConfig) : QString());
        VQProcessBarcodeScales::setBarcodeScalesForm(QString::fromLatin1(c.form));
        const auto parsed = VQProcessBarcodeScales::processBarcodeScales(QString::fromLatin1(c.code));
        ASSERT_EQ(parsed.has_value(), c.decoded) << label.toStdString();
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->barcode, c.barcode ? QString::fromLatin1(c.barcode) : QString()) << label.toStdString();
        EXPECT_EQ(parsed->barcode.isNull(), c.barcode == nullptr) << label.toStdString();
        EXPECT_EQ(parsed->checkDigit, QString::fromLatin1(c.check)) << label.toStdString();
        for (const auto& [value, expected] : {std::pair {parsed->amount, c.amount}, std::pair {parsed->weight, c.weight}}) {
            if (expected) {
                EXPECT_EQ(value, dec(expected)) << label.toStdString();
            } else {
                EXPECT_TRUE(value.isNaN()) << label.toStdString();
            }
        }
    }
}

} // namespace scale_label_test
