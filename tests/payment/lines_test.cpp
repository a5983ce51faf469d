#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"

#include "members/VQMember.h"
#include "platform/decimal/Decimal.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace linestest {
namespace {

using platform::Decimal;

Decimal dec(const char* text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QString compact(const QJsonObject& json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

std::shared_ptr<VQTicketPayment> line(const QString& payMethod, std::int32_t code, const char* amount)
{
    auto payment = std::make_shared<VQTicketPayment>();
    payment->name = payMethod;
    payment->payMethod = payMethod;
    payment->payMethodCode = code;
    payment->amount = dec(amount);
    return payment;
}

TEST(PaymentLine, ANewLineIsAnUnsettledCashLineOfNothing)
{
    const VQTicketPayment cash;
    EXPECT_EQ(cash.name, QStringLiteral("现金"));
    EXPECT_EQ(cash.payMethod, QStringLiteral("现金"));
    EXPECT_EQ(cash.payMethodCode, -1);
    EXPECT_EQ(cash.amount, Decimal::zero());
    EXPECT_EQ(cash.couponFee, Decimal::zero());
    EXPECT_FALSE(cash.payStatus);
    EXPECT_TRUE(cash.cardNo.isNull());
}

TEST(PaymentLine, WritesTheFiveKeysWithExactAmountsAndLeavesOutWhatIsMissing)
{
    auto cash = line(QStringLiteral("现金"), 1, "12.50");
    cash->payStatus = true;
    cash->cardNo = QStringLiteral("6222");
    EXPECT_EQ(compact(cash->toJsonData()),
              QStringLiteral(R"({"amount":12.5,"couponFee":0,"name":"现金","payMethod":"现金","payMethodCode":1})"));

    cash->couponFee = Decimal::notANumber();
    cash->name = QString();
    EXPECT_EQ(QStringList(cash->toJsonData().keys()), (QStringList{"amount", "payMethod", "payMethodCode"}));

    auto tenth = line(QStringLiteral("银联卡"), 3, "0.1");
    tenth->couponFee = dec("1234567.89");
    EXPECT_EQ(compact(tenth->toJsonData()).left(46), QStringLiteral(R"({"amount":0.1,"couponFee":1234567.89,"name":"银)"));
}

TEST(PaymentLine, ReadsMissingAndOddValuesByTheirRules)
{
    struct Case {
        const char* json;
        const char* amount;
        QString payMethod;
        std::int32_t code;
        QString name; // null: no name
    };
    const Case cases[] = {
        {R"({"amount":null})", "0", QStringLiteral("现金"), 0, QString()},
        {R"({"amount":0.1,"payMethodCode":"13","payMethod":"微信","name":"微信"})", "0.1", QStringLiteral("微信"), 13,
         QStringLiteral("微信")},
        {R"({"amount":"12.5","payMethod":"null","name":null})", "0", QStringLiteral("现金"), 0, QString()},
        {R"({"amount":"null","payMethod":null,"name":""})", "0", QStringLiteral("现金"), 0, QStringLiteral("")},
        {R"({"amount":-3.07,"payMethodCode":-1094,"payMethod":"x.银行卡.pos"})", "-3.07", QStringLiteral("x.银行卡.pos"),
         -1094, QString()},
    };
    for (const Case& c : cases) {
        const auto payment = VQTicketPayment::fromJsonData(parse(c.json));
        SCOPED_TRACE(c.json);
        EXPECT_EQ(payment->amount.stringValue(), dec(c.amount).stringValue());
        EXPECT_EQ(payment->payMethod, c.payMethod);
        EXPECT_EQ(payment->payMethodCode, c.code);
        EXPECT_EQ(payment->name.isNull(), c.name.isNull());
        EXPECT_EQ(payment->name, c.name);
        EXPECT_EQ(payment->couponFee, Decimal::zero());
        EXPECT_FALSE(payment->payStatus);
    }
}

TEST(PaymentLine, AWrittenLineReadsBackEqualWithItsAmountsButNotSettled)
{
    auto card = line(QStringLiteral("x.银行卡.pos"), -1094, "1999.99");
    card->couponFee = dec("0.3");
    card->payStatus = true;
    card->cardNo = QStringLiteral("6222");
    card->outOrderNo = QStringLiteral("A1");
    card->voucherNo = QStringLiteral("V1");
    const QByteArray text = QJsonDocument(card->toJsonData()).toJson(QJsonDocument::Compact);
    const auto back = VQTicketPayment::fromJsonData(QJsonDocument::fromJson(text).object());
    EXPECT_TRUE(*back == *card);
    EXPECT_EQ(back->amount.stringValue(), QStringLiteral("1999.99"));
    EXPECT_EQ(back->couponFee.stringValue(), QStringLiteral("0.3"));
    EXPECT_EQ(back->name, card->name);
    EXPECT_FALSE(back->payStatus);
    EXPECT_TRUE(back->cardNo.isNull() && back->outOrderNo.isNull() && back->voucherNo.isNull());

    const auto copy = card->copy();
    EXPECT_TRUE(copy->payStatus);
    EXPECT_EQ(copy->voucherNo, QStringLiteral("V1"));
}

TEST(PaymentLine, LinesAreEqualByPayMethodTextAndCodeOnly)
{
    EXPECT_TRUE(*line(QStringLiteral("现金"), 1, "1") == *line(QStringLiteral("现金"), 1, "2"));
    EXPECT_FALSE(*line(QStringLiteral("现金"), 1, "1") == *line(QStringLiteral("现金"), 6, "1"));
    EXPECT_FALSE(*line(QStringLiteral("现金"), 1, "1") == *line(QStringLiteral("cash"), 1, "1"));
}

TEST(PayInfo, StartsWithoutDiscountAndCopiesDeeply)
{
    VQPayInfo info;
    EXPECT_FALSE(info.orderDiscount.has_value());
    EXPECT_EQ(info.payment, QStringLiteral("现金"));
    info.orderDiscount = dec("100");
    info.ticketpayments = {line(QStringLiteral("现金"), 1, "10"), line(QStringLiteral("储值卡"), 2, "5")};
    info.member = std::make_shared<VQMember>();
    info.couponCodes = QStringList{QStringLiteral("C1")};
    info.orderUid = 1234567890123456789LL;
    info.refund = true;

    const auto copy = info.copy();
    info.ticketpayments.first()->amount = dec("99");
    info.ticketpayments.first()->name = QStringLiteral("改");
    info.ticketpayments.removeLast();
    info.couponCodes.append(QStringLiteral("C2"));

    ASSERT_EQ(copy->ticketpayments.size(), 2);
    EXPECT_EQ(copy->ticketpayments.first()->amount, dec("10"));
    EXPECT_EQ(copy->ticketpayments.first()->name, QStringLiteral("现金"));
    EXPECT_NE(copy->member, info.member);
    EXPECT_EQ(copy->couponCodes, QStringList{QStringLiteral("C1")});
    EXPECT_EQ(copy->orderUid, 1234567890123456789LL);
    EXPECT_TRUE(copy->refund);
    EXPECT_EQ(copy->orderDiscount, dec("100"));
}

} // namespace
} // namespace linestest
