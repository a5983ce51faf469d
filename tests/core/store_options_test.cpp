#include "CoreFixture.h"

#include "core/options/VQAppContext.h"
#include "core/database/VQDBUpdateManager.h"
#include "core/options/VQUserOption.h"
#include "core/options/VQUserOptionDao.h"
#include "core/options/VQUserOptionExt.h"
#include "core/options/VQUserOptionExtDao.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "platform/foundation/Folders.h"
#include "platform/foundation/UserDefaults.h"
#include "support/LogGuard.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPainter>

#include <optional>

namespace {

using platform::Decimal;

Decimal dec(const char* text)
{
    return Decimal::fromString(std::string_view(text));
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The text the QR picture holds, read back with an independent decoder.
std::optional<std::string> decodeQR(const QImage& image)
{
    // The encoder adds no quiet zone; give the reader one.
    QImage padded(image.width() + 80, image.height() + 80, QImage::Format_Grayscale8);
    padded.fill(255);
    {
        QPainter painter(&padded);
        painter.drawImage(40, 40, image.convertToFormat(QImage::Format_Grayscale8));
    }
    const ZXing::ImageView view(padded.constBits(), padded.width(), padded.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(padded.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid())
        return std::nullopt;
    return std::string(result.bytes().begin(), result.bytes().end());
}

class StoreOptionTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        VQDBManager::initDB();
        ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
            ASSERT_TRUE(VQUserOptionDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserOptionExtDao::createTableWithDB(db));
        }));
    }

    // As the sync does on a pushed store-option message: both tables in one transaction.
    static bool push(const QJsonObject& message)
    {
        bool saved = false;
        const bool committed = VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            saved = VQUserOptionDao::saveJsonData(message, db);
            saved = VQUserOptionExtDao::saveJsonData(message, db) && saved;
        });
        return committed && saved;
    }

    static void exec(const char* sql)
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QString::fromUtf8(sql))) << sql; });
    }

    static std::int64_t count(const char* sql)
    {
        std::int64_t n = -1;
        VQDatabase::inDatabase([&](DBConnection& db) { n = db.intForQuery(QString::fromUtf8(sql)).value_or(-1); });
        return n;
    }

    static QString storedText(const char* sql)
    {
        QString text;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QString::fromUtf8(sql));
            if (rs && rs->next())
                text = rs->stringForColumnIndex(0);
        });
        return text;
    }
};

TEST_F(StoreOptionTest, FirstCreationMarksBothEntitiesForAFullDownloadAndLaterRunsMarkNothing)
{
    const auto marked = VQDBUpdateManager::tableNameAndIsUpdateDict();
    EXPECT_TRUE(marked.value(QStringLiteral("SyncUserOption")));
    EXPECT_TRUE(marked.value(QStringLiteral("SyncUserOptionExt")));
    VQDatabase::inDatabase([](DBConnection& db) {
        for (const char* column : {"customerRechargeToHeadquarter", "taxFeeRate", "serviceFeeRate",
                                   "kitchenPrinterTemplate", "kitchenPrinterTemplate80",
                                   "selectedKitchenPrinterTemplate", "chitPrinterTemplate", "chitPrinterTemplate80",
                                   "selectedChitPrinterTemplate"})
            EXPECT_TRUE(db.columnExists(QString::fromLatin1(column), QStringLiteral("user_option"))) << column;
    });

    VQDBUpdateManager::resetForTesting();
    EXPECT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        EXPECT_TRUE(VQUserOptionDao::createTableWithDB(db));
        EXPECT_TRUE(VQUserOptionExtDao::createTableWithDB(db));
    }));
    EXPECT_TRUE(VQDBUpdateManager::tableNameAndIsUpdateDict().isEmpty());
}

TEST_F(StoreOptionTest, SavedOptionsReplaceTheRowAndTheContextAnswersThemWithoutReadingTheTable)
{
    // A cold read of the context may reach the table before the fixture made it.
    const testsupport::ExpectedLog expected1(QStringLiteral("ledrix.db"), QStringLiteral("no such table: user_option"));
    ASSERT_TRUE(push(json(R"({"stockBelowZero":1,"balanceKeepWindow":1,"labelMessage":"Thanks",
                              "amountExchangePoint":0.30000000000000004,"weeklySalesTarget":"1234.50"})")));
    ASSERT_TRUE(push(json(R"({"stockBelowZero":0,"balanceRoundingJiao":1,"labelMessage":"谢谢惠顾",
                              "amountExchangePoint":0.1,"selectedTicketPrinterTemplate":58,
                              "selectedDeliveryPrinterTemplate":"58","deliveryPrinterTemplate":"D58"})")));
    EXPECT_EQ(count("select count(*) from `user_option`"), 1);
    EXPECT_EQ(count("select count(*) from `user_option_ext`"), 1);

    // Gone from the tables: the answers now come from the context's copy only.
    exec("delete from `user_option`");
    exec("delete from `user_option_ext`");
    const auto option = VQAppContext::getUserOption();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->stockBelowZero, 0);
    EXPECT_EQ(option->balanceKeepWindow, 0); // not in the second message: replaced, not merged
    EXPECT_EQ(option->balanceRoundingJiao, 1);
    EXPECT_EQ(option->labelMessage, QStringLiteral("谢谢惠顾"));
    EXPECT_EQ(option->amountExchangePoint, dec("0.1"));
    EXPECT_TRUE(option->weeklySalesTarget.isZero());
    EXPECT_TRUE(VQUserOption::is58PrinterTemplate(option.get()));
    const auto ext = VQAppContext::getUserOptionExt();
    ASSERT_TRUE(ext);
    EXPECT_EQ(ext->selectedDeliveryPrinterTemplate, 58);
    EXPECT_EQ(ext->deliveryPrinterTemplate, QStringLiteral("D58"));
    EXPECT_EQ(ext->selectedTicketPrinterTemplate, 0); // an extended row fills only its own fields

    // Callers get copies.
    option->balanceRoundingJiao = 0;
    ext->deliveryPrinterTemplate = QStringLiteral("changed");
    EXPECT_EQ(VQAppContext::getUserOption()->balanceRoundingJiao, 1);
    EXPECT_EQ(VQAppContext::getUserOptionExt()->deliveryPrinterTemplate, QStringLiteral("D58"));

    // A failed insert hands nothing over: the context keeps its copy.
    exec("drop table `user_option`");
    EXPECT_FALSE(push(json(R"({"balanceRoundingJiao":0})")));
    EXPECT_EQ(VQAppContext::getUserOption()->balanceRoundingJiao, 1);
}

TEST_F(StoreOptionTest, DecimalsKeepEveryDigitOfTheCloudNumber)
{
    ASSERT_TRUE(push(json(R"({"amountExchangePoint":0.30000000000000004,"pointExchangeAmount":12345678901234567,
                              "weeklySalesTarget":"1234.50","taxFeeRate":6.5})")));
    EXPECT_EQ(storedText("select `amountExchangePoint` from `user_option`"), QStringLiteral("0.30000000000000004"));
    const auto option = VQUserOptionDao::getUserOptionWithDB(VQDatabase::database());
    ASSERT_TRUE(option);
    EXPECT_EQ(option->amountExchangePoint, dec("0.30000000000000004"));
    EXPECT_EQ(option->pointExchangeAmount, dec("12345678901234567"));
    EXPECT_EQ(option->weeklySalesTarget, dec("1234.5"));
    EXPECT_EQ(option->taxFeeRate, dec("6.5"));
}

TEST_F(StoreOptionTest, APushedMessageKeepsTheColumnsItDoesNotCarry)
{
    ASSERT_TRUE(push(json(R"({"labelMessage":"old"})")));
    // What the full download writes and the store-option message does not carry.
    exec("update `user_option` set `userId`=77, `taxFeeRate`='6', `serviceFeeRate`='10', "
         "`kitchenPrinterTemplate`='K58', `kitchenPrinterTemplate80`='K80', `selectedKitchenPrinterTemplate`=80, "
         "`chitPrinterTemplate`='C58', `chitPrinterTemplate80`='C80', `selectedChitPrinterTemplate`=58");

    ASSERT_TRUE(push(json(R"({"stockBelowZero":1})")));
    auto option = VQUserOptionDao::getUserOptionWithDB(VQDatabase::database());
    ASSERT_TRUE(option);
    EXPECT_EQ(option->stockBelowZero, 1);
    EXPECT_TRUE(option->labelMessage.isNull()); // carried by the message, missing there: NULL
    EXPECT_EQ(option->userId, 77);
    EXPECT_EQ(option->taxFeeRate, Decimal(6));
    EXPECT_EQ(option->serviceFeeRate, Decimal(10));
    EXPECT_EQ(option->kitchenPrinterTemplate, QStringLiteral("K58"));
    EXPECT_EQ(option->kitchenPrinterTemplate80, QStringLiteral("K80"));
    EXPECT_EQ(option->selectedKitchenPrinterTemplate, 80);
    EXPECT_EQ(option->chitPrinterTemplate, QStringLiteral("C58"));
    EXPECT_EQ(option->chitPrinterTemplate80, QStringLiteral("C80"));
    EXPECT_EQ(option->selectedChitPrinterTemplate, 58);
    EXPECT_EQ(VQAppContext::getUserOption()->taxFeeRate, Decimal(6)); // and so does the context's copy

    // A message that does bring one of them updates it.
    ASSERT_TRUE(push(json(R"({"taxFeeRate":"3.5","kitchenPrinterTemplate":null})")));
    option = VQAppContext::getUserOption();
    EXPECT_EQ(option->taxFeeRate, dec("3.5"));
    EXPECT_TRUE(option->kitchenPrinterTemplate.isNull());
    EXPECT_EQ(option->serviceFeeRate, Decimal(10));

    // On an empty table the defaults apply.
    exec("delete from `user_option`");
    ASSERT_TRUE(push(json(R"({"labelMessage":"x"})")));
    option = VQUserOptionDao::getUserOptionWithDB(VQDatabase::database());
    EXPECT_TRUE(option->taxFeeRate.isZero());
    EXPECT_TRUE(option->kitchenPrinterTemplate.isNull());
    EXPECT_EQ(storedText("select `taxFeeRate` from `user_option`"), QStringLiteral("0"));
}

TEST_F(StoreOptionTest, ReadersTakeTheLastRowAndAnEmptyTableAnswersNoneUntilFilled)
{
    EXPECT_FALSE(VQAppContext::getUserOption());
    EXPECT_FALSE(VQUserOption::isStockBelowZero());
    EXPECT_TRUE(VQUserOption::fetchTicketPrinterTemplate().isNull());
    EXPECT_TRUE(VQUserOption::QRURLString().isNull());

    exec("insert into `user_option`(`labelMessage`) values('first')");
    exec("insert into `user_option`(`labelMessage`) values('last')");
    EXPECT_EQ(VQUserOptionDao::getUserOption()->labelMessage, QStringLiteral("last"));
    EXPECT_EQ(VQAppContext::getUserOption()->labelMessage, QStringLiteral("last")); // the absent copy is read again
}

TEST_F(StoreOptionTest, StockControlIsOnOnlyForTheValueOne)
{
    const struct {
        int stockBelowZero;
        int rechargeToHeadquarter;
        bool stock;
        bool headquarter;
    } cases[] = {{0, 0, false, false}, {1, 1, true, true}, {2, 2, false, false}, {-1, 58, false, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(push(QJsonObject{{"stockBelowZero", c.stockBelowZero},
                                     {"customerRechargeToHeadquarter", c.rechargeToHeadquarter}}));
        EXPECT_EQ(VQUserOption::isStockBelowZero(), c.stock) << c.stockBelowZero;
        EXPECT_EQ(VQUserOption::isStockBelowZero(VQAppContext::getUserOption().get()), c.stock) << c.stockBelowZero;
        EXPECT_EQ(VQUserOption::isCustomerRechargeToHeadquarter(), c.headquarter) << c.rechargeToHeadquarter;
    }
    EXPECT_FALSE(VQUserOption::isStockBelowZero(nullptr));
}

TEST_F(StoreOptionTest, TemplatesAreChosenByPaperWidth)
{
    // Receipt: 58 mm only for 58. Delivery note and pre-statement (stored as text): 58 mm only for "58".
    const struct {
        QJsonValue selected;
        bool is58;
    } cases[] = {{58, true}, {0, false}, {80, false}, {57, false}, {"58", true}, {"80", false}, {"", false},
                 {QJsonValue::Null, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(push(QJsonObject{{"selectedTicketPrinterTemplate", c.selected},
                                     {"ticketPrinterTemplate", "R58 #QR{r58}"},
                                     {"ticketPrinterTemplate80", "R80 #QR{r80}"},
                                     {"selectedDeliveryPrinterTemplate", c.selected},
                                     {"deliveryPrinterTemplate", "D58 #QR{d58}"},
                                     {"deliveryPrinterTemplate80", "D80 #QR{d80}"},
                                     {"selectedPreTicketPrinterTemplate", c.selected},
                                     {"preTicketPrinterTemplate", "P58 #QR{p58}"},
                                     {"preTicketPrinterTemplate80", "P80 #QR{p80}"}}));
        const QString width = c.is58 ? QStringLiteral("58") : QStringLiteral("80");
        const auto trace = QJsonDocument(QJsonObject{{"selected", c.selected}}).toJson().toStdString();
        EXPECT_EQ(VQUserOption::fetchTicketPrinterTemplate(), "R" + width + " #QR{r" + width + "}") << trace;
        EXPECT_EQ(VQUserOption::is58PrinterTemplate(), c.is58) << trace;
        EXPECT_EQ(VQUserOptionExt::fetchTicketPrinterTemplate(), "D" + width + " #QR{d" + width + "}") << trace;
        EXPECT_EQ(VQUserOptionExt::fetchPreTicketPrinterTemplate(), "P" + width + " #QR{p" + width + "}") << trace;
        // The inherited operation still reads the receipt; the extended ones their own templates.
        EXPECT_EQ(VQUserOptionExt::QRURLString(), "r" + width) << trace;
        EXPECT_EQ(VQUserOptionExt::QRURLExtString(), "d" + width) << trace;
        EXPECT_EQ(VQUserOptionExt::QRURLExtStringForPreTicket(), "p" + width) << trace;
    }

    // Kitchen slips read the other way round: 80 mm only for 80.
    ASSERT_TRUE(push(json("{}")));
    EXPECT_EQ(VQAppContext::getUserOption()->selectedKitchenPrinterTemplate, 0);
}

TEST_F(StoreOptionTest, QRAddressIsTheTextInsideTheFirstMarker)
{
    const struct {
        QJsonValue receiptTemplate;
        QString url; // null: none
    } cases[] = {
        {"head #QR{https://a.example/1} mid #QR{https://b.example/2} tail", QStringLiteral("https://a.example/1")},
        {"#QR{no closing brace", QString()},
        {"#QR{}", QStringLiteral("")},
        {"no marker }", QString()},
        {"} #QR{x}", QStringLiteral("x")},
        {QJsonValue::Null, QString()},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(push(QJsonObject{{"ticketPrinterTemplate80", c.receiptTemplate}}));
        const QString url = VQUserOption::QRURLString();
        EXPECT_EQ(url.isNull(), c.url.isNull()) << c.receiptTemplate.toString().toStdString();
        EXPECT_EQ(url, c.url) << c.receiptTemplate.toString().toStdString();
    }
}

TEST_F(StoreOptionTest, TemplateQRImageIsKeptForPrintingAndAnEmptyAddressRemovesIt)
{
    const QString url = QStringLiteral("https://shop.example/receipt?no=20240101-0001&sig=AbC");
    ASSERT_TRUE(push(QJsonObject{{"ticketPrinterTemplate80", QString("head #QR{" + url + "} tail")}}));

    std::optional<QImage> made;
    VQUserOption::QRImage([&](const QImage& image) { made = image; });
    ASSERT_TRUE(made.has_value()); // called before returning
    ASSERT_FALSE(made->isNull());
    EXPECT_EQ(made->size(), QSize(300, 300));
    EXPECT_EQ(decodeQR(*made), url.toStdString());

    // Kept in the settings file of the library folder, readable after a restart.
    const QString settingsPath = QFileInfo(platform::UserDefaults::filePath()).absoluteFilePath();
    EXPECT_TRUE(settingsPath.startsWith(platform::Folders::library()));
    QFile file(platform::UserDefaults::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("PrinterTemplateQRImageKey"));
    restart();
    const QImage kept = VQUserOption::directQRImage();
    EXPECT_EQ(kept.size(), QSize(300, 300));
    EXPECT_EQ(decodeQR(kept), url.toStdString()); // JPEG at full quality still reads

    // The next receipt has no address: its print must not carry the old picture.
    ASSERT_TRUE(push(QJsonObject{{"ticketPrinterTemplate80", "head #QR{} tail"}}));
    made.reset();
    VQUserOption::QRImage([&](const QImage& image) { made = image; });
    ASSERT_TRUE(made.has_value());
    EXPECT_TRUE(made->isNull());
    EXPECT_TRUE(VQUserOption::directQRImage().isNull());
    EXPECT_FALSE(platform::UserDefaults::standard().contains(VQUserOption::PrinterTemplateQRImageKey));
}

TEST_F(StoreOptionTest, OrderNumberAndExtendedTemplateQRImagesFollowTheSameRules)
{
    std::optional<QImage> made;
    const auto keep = [&](const QImage& image) { made = image; };

    VQUserOption::thirdQRImageWithOrderNo(QStringLiteral("MT202401010001"), keep);
    ASSERT_TRUE(made && !made->isNull());
    EXPECT_EQ(decodeQR(VQUserOption::thirdQRImage()), "MT202401010001");
    made.reset();
    VQUserOption::thirdQRImageWithOrderNo(QStringLiteral(""), keep);
    ASSERT_TRUE(made && made->isNull());
    EXPECT_TRUE(VQUserOption::thirdQRImage().isNull());
    VQUserOption::thirdQRImageWithOrderNo(QString(), nullptr); // no completion: nothing to call

    ASSERT_TRUE(push(QJsonObject{{"deliveryPrinterTemplate80", "#QR{delivery-1}"},
                                 {"preTicketPrinterTemplate80", "#QR{pre-1}"}}));
    VQUserOptionExt::QRImageExt(keep);
    VQUserOptionExt::QRImageExtForPreTicket(nullptr);
    const auto stored = [](const QString& key) {
        return QImage::fromData(platform::UserDefaults::standard().data(key), "JPG");
    };
    EXPECT_EQ(decodeQR(stored(VQUserOptionExt::PrinterTemplateQRImageExtKey)), "delivery-1");
    EXPECT_EQ(decodeQR(stored(VQUserOptionExt::PrinterPreTicketQRImageExtKey)), "pre-1");

    ASSERT_TRUE(push(QJsonObject{{"deliveryPrinterTemplate80", "no marker"}}));
    made.reset();
    VQUserOptionExt::QRImageExt(keep);
    VQUserOptionExt::QRImageExtForPreTicket(keep);
    ASSERT_TRUE(made && made->isNull());
    EXPECT_FALSE(platform::UserDefaults::standard().contains(VQUserOptionExt::PrinterTemplateQRImageExtKey));
    EXPECT_FALSE(platform::UserDefaults::standard().contains(VQUserOptionExt::PrinterPreTicketQRImageExtKey));
}

TEST_F(StoreOptionTest, CashRoundingFollowsTheSavedOptions)
{
    const std::optional<Decimal> amount = dec("12.55");
    EXPECT_EQ(VQDecimalPlaceControl::roundAmount(amount), amount); // no store options yet

    const struct {
        const char* message;
        const char* expected;
    } cases[] = {
        {R"({"balanceWipeZeroJiao":1})", "12"},
        {R"({"balanceWipeZeroFen":1})", "12.5"},
        {R"({"balanceRoundingYuan":1})", "13"},
        {R"({"balanceRoundingJiao":1})", "12.6"},
        {R"({"balanceRoundingFen":1})", "12.55"},
        {R"({"balanceWipeZeroJiao":1,"balanceWipeZeroFen":1,"balanceRoundingYuan":1})", "12"},
        {R"({"balanceWipeZeroFen":2,"balanceRoundingYuan":1})", "12.5"},
        {R"({"balanceRoundingYuan":"1","balanceRoundingFen":1})", "13"},
        {R"({"balanceWipeZeroJiao":0,"balanceRoundingJiao":0})", "12.55"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(push(json(c.message)));
        EXPECT_EQ(VQDecimalPlaceControl::roundAmount(amount), dec(c.expected)) << c.message;
    }
    EXPECT_FALSE(VQDecimalPlaceControl::roundAmount(std::nullopt).has_value());
}

TEST_F(StoreOptionTest, AColdCacheLoadsInsideADatabaseBlockWithTheConnectionInHand)
{
    ASSERT_TRUE(push(json(R"({"balanceRoundingYuan":1})")));
    restart(); // nothing kept in memory

    // Inside a block (as the order engine runs): no second queue hop, which would stop the process.
    std::optional<Decimal> rounded;
    std::shared_ptr<VQUserOptionExt> ext;
    VQDatabase::inDatabase([&](DBConnection&) {
        rounded = VQDecimalPlaceControl::roundAmount(dec("12.55"));
        ext = VQAppContext::getUserOptionExt();
    });
    EXPECT_EQ(rounded, Decimal(13));
    EXPECT_TRUE(ext);

    // Loaded once: the table is not read again.
    exec("update `user_option` set `balanceRoundingYuan`=0");
    EXPECT_EQ(VQDecimalPlaceControl::roundAmount(dec("12.55")), Decimal(13));
}

TEST_F(StoreOptionTest, ExtendedOptionsAreReadAfreshUntilAMessageIsKept)
{
    exec("insert into `user_option_ext`(`deliveryPrinterTemplate80`) values('first')");
    EXPECT_EQ(VQAppContext::getUserOptionExt()->deliveryPrinterTemplate80, QStringLiteral("first"));
    exec("update `user_option_ext` set `deliveryPrinterTemplate80`='second'");
    EXPECT_EQ(VQAppContext::getUserOptionExt()->deliveryPrinterTemplate80, QStringLiteral("second"));

    ASSERT_TRUE(push(json(R"({"deliveryPrinterTemplate80":"pushed"})")));
    exec("update `user_option_ext` set `deliveryPrinterTemplate80`='third'");
    EXPECT_EQ(VQAppContext::getUserOptionExt()->deliveryPrinterTemplate80, QStringLiteral("pushed"));
    EXPECT_EQ(VQUserOptionExt::fetchTicketPrinterTemplate(), QStringLiteral("third")); // class operations read afresh
}

} // namespace
