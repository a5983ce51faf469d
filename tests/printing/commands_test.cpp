#include "PrintingFixture.h"

#include "printing/bluetooth/VQASCIICommandConfiguration.h"
#include "printing/bluetooth/VQCookHouseDictArraysParser.h"
#include "printing/bluetooth/VQHexCommandConfiguration.h"
#include "printing/bluetooth/VQReceiptTStringsParser.h"
#include "support/printer/PrinterListener.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <memory>

namespace commands_test {

using testsupport::hex;

TEST(CommandConfiguration, SymbolicCommandsBecomeBytes)
{
    const VQHexCommandConfiguration configuration;
    const struct {
        const char* command;
        const char* bytes;
    } cases[] = {
        {"ESC  '@'", "1B 40"}, {"' '", "27 27"},  {"0", "00"},          {"256", "00"},
        {"+5", "05"},          {"8", "08"},        {"'8'", "38"},        {"esc", ""},
        {"'AB'", ""},          {"GS 'V' 0", "1D 56 00"}, {"ESC L", "1B 4C"},
        {"ESC p 0 200 200", "1B 70 00 C8 C8"},    {"FS '!' 12 ESC '!' 48", "1C 21 0C 1B 21 30"},
        {"\x1b", ""},          {"-1", "FF"},       {"'''", "27"},        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hex(configuration.commandData(QString::fromUtf8(c.command), VQStringEncoding::GB18030)),
                  hex(hexBytes(c.bytes)))
            << c.command;
    const VQASCIICommandConfiguration passThrough;
    EXPECT_EQ(passThrough.getRealCommand(QStringLiteral("ESC '@'")), QStringLiteral("ESC '@'"));
    EXPECT_EQ(passThrough.commandData(QStringLiteral("中"), VQStringEncoding::GB18030), hexBytes("D6 D0"));
}

// What a Bluetooth printer's buffer gets from one parse: data and command
// bytes in order, the drawer as its two pulses, flushes as nothing.
struct Collected {
    QByteArray bytes;
    int flushes = 0;
};

Collected parse(VQTemplateParser& parser, const QVariantList& objects, int btPrintType = 0)
{
    parser.commandConfiguration = std::make_shared<VQHexCommandConfiguration>();
    parser.btPrintType = btPrintType;
    Collected out;
    parser.parseObjects(
        objects, [&](int, const QString&, const QByteArray& bytes) { out.bytes += bytes; },
        [&](int type, const QString&, const QByteArray& bytes) {
            if (type == 0)
                out.bytes += bytes;
            else if (type == 1)
                out.bytes += hexBytes("1B 70 00 FF FF 1B 70 01 FF FF");
            else if (type == 2)
                ++out.flushes;
        });
    return out;
}

QByteArray endSequence() { return hexBytes("0A 0D 0A 0D 0A 0D 1B 64 01 1B 64 01 1B 64 01 1B 64 01 1B 64 01 1B 6D 1B 4C"); }

TEST(ReceiptParser, FramingDrawerCommandsAndEmptyStrings)
{
    VQReceiptTStringsParser parser;
    const QString S = printmarkup::kSeparator;
    const QString K = printmarkup::kCommand;
    const QByteArray drawer = hexBytes("1B 70 00 FF FF 1B 70 01 FF FF");
    const struct {
        const char* name;
        QVariantList objects;
        int type;
        QByteArray bytes;
    } cases[] = {
        {"plain", {QStringLiteral("AB")}, 0, hexBytes("1B 40 41 42") + endSequence()},
        {"drawer alone", {QString(K + S)}, 0, hexBytes("1B 40") + drawer},
        {"drawer in front of a receipt", {QString(K + S + QStringLiteral("A"))}, 0,
         hexBytes("1B 40") + drawer + "A" + endSequence()},
        {"command before its text", {QString(QStringLiteral("Big") + K + QStringLiteral("FS '!' 12 ESC '!' 48"))}, 0,
         hexBytes("1B 40 1C 21 0C 1B 21 30") + "Big" + endSequence()},
        {"emphasis converted", {QString(QStringLiteral("B") + K + QStringLiteral("ESC 'E' 1"))}, 0,
         hexBytes("1B 40 1B 45 01") + "B" + endSequence()},
        {"no-break spaces dropped, empty segments nothing", {QString(QStringLiteral("A\u00A0B") + S + S + QStringLiteral("中"))}, 0,
         hexBytes("1B 40") + "AB" + hexBytes("D6 D0") + endSequence()},
        {"empty string ends the job", {QStringLiteral("A"), QString(), QStringLiteral("B")}, 0,
         hexBytes("1B 40") + "A" + endSequence()},
        {"label: no framing", {QStringLiteral("AB")}, 1, QByteArray("AB")},
        {"each copy framed", {QStringLiteral("A"), QStringLiteral("B")}, 0,
         hexBytes("1B 40") + "A" + endSequence() + hexBytes("1B 40") + "B" + endSequence()},
    };
    for (const auto& c : cases) {
        const Collected out = parse(parser, c.objects, c.type);
        EXPECT_EQ(hex(out.bytes), hex(c.bytes)) << c.name;
    }
    EXPECT_EQ(parse(parser, {QStringLiteral("A")}).flushes, 1);
}

TEST(ReceiptParser, ANonTextObjectIsATypeError)
{
    VQReceiptTStringsParser parser;
    QByteArray sent;
    try {
        parser.parseObjects({QStringLiteral("A"), QVariant(5)},
                            [&](int, const QString&, const QByteArray& bytes) { sent += bytes; }, {});
        FAIL() << "no type error";
    } catch (const VQTemplateParser::TypeError& error) {
        EXPECT_EQ(error.name(), QStringLiteral("类型错误"));
        EXPECT_EQ(error.reason(), QStringLiteral("VQReceiptTStringsParser 只支持NSString类型的解析对象."));
    }
    EXPECT_EQ(sent, QByteArray("A")); // what was sent stays sent
}

QVariantMap line(const QVariant& type, const QString& text, bool drawer = false, bool reverse = false)
{
    QVariantMap map{{QStringLiteral("print_type"), type}, {QStringLiteral("print_data"), text}};
    if (drawer)
        map.insert(QStringLiteral("print_open_drawer"), true);
    if (reverse)
        map.insert(QStringLiteral("white_reverse"), true);
    return map;
}

TEST(KitchenParser, PagesOfLines)
{
    VQCookHouseDictArraysParser parser;
    // The drawer flag of the page's last line decides; size 7 keeps the size before.
    const QVariantList page{line(1, QStringLiteral("A"), true), line(7, QStringLiteral("B"))};
    EXPECT_EQ(hex(parse(parser, {QVariant(page)}).bytes),
              hex(hexBytes("0D 1B 40 1C 21 04 1B 21 20 1B 45 00 41 1B 45 00 42 0A 0A 0A 0A 1D 56 00 1B 4C")));
    const QVariantList drawerPage{line(QStringLiteral("3"), QStringLiteral("C"), false, true),
                                  line(0, QStringLiteral("D"), true)};
    EXPECT_EQ(hex(parse(parser, {QVariant(drawerPage)}).bytes),
              hex(hexBytes("0D 1B 40 1C 21 0C 1B 21 30 1B 45 01 43 1C 21 00 1B 21 00 1B 45 00 44 0A 0A 0A 0A 1D 56 00"
                           " 1B 70 00 FF FF 1B 70 01 FF FF 1B 4C")));
    EXPECT_EQ(hex(parse(parser, {}).bytes), "0D 1B 4C");
    // A number as text prints as its digits; a line that is no map ends the page.
    QVariantMap numbered = line(0, QString());
    numbered.insert(QStringLiteral("print_data"), 42);
    EXPECT_TRUE(parse(parser, {QVariant(QVariantList{numbered})}).bytes.contains("42"));
    EXPECT_THROW(parse(parser, {QVariant(QVariantList{QStringLiteral("x")})}), VQTemplateParser::TypeError);
    EXPECT_THROW(parse(parser, {QStringLiteral("x")}), VQTemplateParser::TypeError);
}

} // namespace commands_test
