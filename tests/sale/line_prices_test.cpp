#include "CartLineFixture.h"

#include "catalog/VQProduct.h"
#include "members/VQMember.h"
#include "sale/cart/VQNCustomerPriceManager.h"
#include "sale/order/VQDiscountDetail.h"

#include <QJsonDocument>

namespace {

using platform::Decimal;

class LinePricesTest : public CartLineTest {
public:
    static Decimal dec(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }

    // A member of category 3 (unless none) with that category discount.
    static std::shared_ptr<VQMember> member(std::int64_t uid, std::int64_t category, int categoryDiscount,
                                            int ownDiscount = 100)
    {
        QJsonObject json{{QStringLiteral("uid"), static_cast<qint64>(uid)}, {QStringLiteral("discount"), ownDiscount}};
        if (category != 0)
            json.insert(QStringLiteral("sdkCustomerCategory"),
                        QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(category)}, {QStringLiteral("discount"), categoryDiscount}});
        return VQMember::initWithJsonData(json);
    }

    static void priceRow(std::int64_t customer, std::int64_t category, const char* price, int salable,
                         const char* minQuantity, const char* baseQuantity)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("product_customer_price"),
                              {{QStringLiteral("productUid"), QStringLiteral("1")},
                               {QStringLiteral("customerUid"), QString::number(customer)},
                               {QStringLiteral("categoryUid"), QString::number(category)},
                               {QStringLiteral("price"), QString::fromLatin1(price)},
                               {QStringLiteral("salable"), salable},
                               {QStringLiteral("minQuantity"), QString::fromLatin1(minQuantity)},
                               {QStringLiteral("baseQuantity"), QString::fromLatin1(baseQuantity)}}));
    }

    static VQProduct product()
    {
        VQProduct p;
        p.uid = 1;
        p.memberPrice = dec("30");
        p.sellPrice2 = dec("50");
        return p;
    }
};

TEST_F(LinePricesTest, CustomerPricesByMemberThenCategoryThenDiscount)
{
    using Manager = VQNCustomerPriceManager;
    const VQProduct p = product();
    const auto m = member(9, 3, 90);

    // Switched off: the catalogue member price, and the discount on the second price.
    priceRow(9, 0, "12", 1, "5", "1");
    EXPECT_EQ(Manager::customerPriceWithProduct(p, 3), dec("30"));
    auto answer = Manager::customerPriceWithProduct(p, m.get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->price, dec("45"));
    EXPECT_EQ(answer->minQuantity, dec("0"));
    EXPECT_EQ(answer->baseQuantity, dec("1"));
    EXPECT_EQ(Manager::customerPriceWithProduct(p, member(9, 3, 100).get()), nullptr);
    EXPECT_EQ(Manager::customerPriceWithProduct(p, nullptr), nullptr);

    setCustomerPrices(true);
    priceRow(0, 3, "20", 1, "2", "2");
    // The member's own row beats the category's.
    answer = Manager::customerPriceWithProduct(p, m.get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->price, dec("12"));
    EXPECT_EQ(answer->minQuantity, dec("5"));
    EXPECT_EQ(answer->baseQuantity, dec("1"));
    EXPECT_EQ(answer->productUid, 1);
    // Another member of the category gets the category row.
    answer = Manager::customerPriceWithProduct(p, member(10, 3, 90).get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->price, dec("20"));
    EXPECT_EQ(answer->minQuantity, dec("2"));
    EXPECT_EQ(Manager::customerPriceWithProduct(p, 3), dec("20"));
}

TEST_F(LinePricesTest, RowsThatDoNotApplyFallThrough)
{
    using Manager = VQNCustomerPriceManager;
    const VQProduct p = product();
    setCustomerPrices(true);
    priceRow(9, 0, "12", 0, "5", "1");   // the member's row is not salable
    priceRow(0, 3, "0", 1, "4", "2");    // the category's row stands for the discount
    priceRow(0, 4, "8", 0, "1", "1");    // not salable: only the category operation takes it
    auto answer = Manager::customerPriceWithProduct(p, member(9, 3, 90).get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->price, dec("45"));
    EXPECT_EQ(answer->minQuantity, dec("4"));
    EXPECT_EQ(answer->baseQuantity, dec("2"));

    answer = Manager::customerPriceWithProduct(p, member(11, 4, 85).get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->price, dec("42.5")); // discount on the second price, no row
    EXPECT_EQ(Manager::customerPriceWithProduct(p, 4), dec("8"));
    EXPECT_EQ(Manager::customerPriceWithProduct(p, member(11, 4, 100).get()), nullptr);

    // Exact and unrounded.
    VQProduct odd = p;
    odd.uid = 2;
    odd.sellPrice2 = dec("9.99");
    answer = Manager::customerPriceWithProduct(odd, member(11, 0, 0, 85).get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->price, dec("8.4915"));
}

TEST_F(LinePricesTest, MinimumQuantityAddsEveryLine)
{
    auto line = [](double quantity) {
        auto item = std::make_shared<VQItem>();
        item->quantity = quantity;
        return item;
    };
    EXPECT_TRUE(VQNCustomerPriceManager::isFitMinQuantity(3, product(), {line(1), line(2)}));
    EXPECT_FALSE(VQNCustomerPriceManager::isFitMinQuantity(3, product(), {line(1), line(1.5)}));
}

TEST_F(LinePricesTest, MemberDiscountOfALine)
{
    ASSERT_TRUE(insertRow(QStringLiteral("product"), {{QStringLiteral("uid"), QStringLiteral("1")},
                                                       {QStringLiteral("name"), QStringLiteral("牛奶")},
                                                       {QStringLiteral("selling_price"), QStringLiteral("20")},
                                                       {QStringLiteral("member_price"), QStringLiteral("16")},
                                                       {QStringLiteral("enabled"), 1}}));
    const auto m = member(9, 3, 95);
    VQItem item;
    item.productUid = 1;
    item.productSellingPrice = dec("20");
    EXPECT_EQ(item.getItemCustomerDiscount(*m), dec("80"));
    EXPECT_EQ(item.productMemberPrice, dec("16"));

    // A category price of 0: the member category's discount.
    setCustomerPrices(true);
    priceRow(0, 3, "0", 1, "", "");
    VQItem zero;
    zero.productUid = 1;
    zero.productSellingPrice = dec("20");
    EXPECT_EQ(zero.getItemCustomerDiscount(*m), dec("95"));

    // Products with their own member discount, or without a price, take the member's own.
    VQItem own;
    own.productUid = 1;
    own.productSellingPrice = dec("20");
    own.productIsMemberDiscount = true;
    EXPECT_EQ(own.getItemCustomerDiscount(*member(9, 3, 95, 88)), dec("88"));
}

TEST_F(LinePricesTest, DiscountFromDetailsAndPromotionFlag)
{
    struct Row {
        std::vector<const char*> rates;
        const char* discount;
    };
    const Row rows[] = {{{}, "100"}, {{"90", "80"}, "72"}, {{"90", "90", "90"}, "72.9"}, {{"95", "95"}, "90.25"},
                        // Half to even at the fifth place.
                        {{"33.333335", "50"}, "16.66667"}, {{"33.333325", "50"}, "16.66666"}};
    for (const Row& row : rows) {
        VQItem item;
        for (const char* rate : row.rates) {
            auto detail = std::make_shared<VQDiscountDetail>();
            detail->discountRate = dec(rate);
            item.discountDetails.append(detail);
        }
        item.refrshItemDiscount();
        EXPECT_EQ(item.discount, dec(row.discount)) << row.discount;
    }

    VQItem line;
    line.quantity = 2;
    line.productSellingPrice = dec("10");
    line.netAmount = dec("18");
    EXPECT_TRUE(line.isPromotion());
    line.netAmount = dec("20");
    EXPECT_FALSE(line.isPromotion());
    line.promotionUid = 4;
    EXPECT_TRUE(line.isPromotion());
    VQItem unpriced;
    unpriced.quantity = 1;
    unpriced.netAmount = dec("0");
    EXPECT_FALSE(unpriced.isPromotion());
    EXPECT_EQ(unpriced.productSellingPrice, dec("0"));
}

TEST_F(LinePricesTest, Predicates)
{
    VQItem item;
    EXPECT_EQ(item.existingRemarkWithPrice(), dec("0"));
    item.existingRemark = {attribute(1, QStringLiteral("加辣"), QStringLiteral("2")),
                           attribute(2, QStringLiteral("加蛋"), 0.5)};
    EXPECT_EQ(item.existingRemarkWithPrice(), dec("2.5"));
    item.existingRemark.append(attribute(3, QStringLiteral("?"), QStringLiteral("abc")));
    EXPECT_TRUE(item.existingRemarkWithPrice().isNaN());

    EXPECT_FALSE(item.hasEShopSellPrice());
    item.eShopSellPrice = dec("0");
    EXPECT_FALSE(item.hasEShopSellPrice());
    item.eShopSellPrice = dec("-1");
    EXPECT_TRUE(item.hasEShopSellPrice());

    auto detail = [](const char* type, const char* rate, const char* amount) {
        auto d = std::make_shared<VQDiscountDetail>();
        d->discountType = QString::fromLatin1(type);
        d->discountRate = dec(rate);
        d->discountAmount = dec(amount);
        return d;
    };
    item.discountDetails = {detail("A", "90", "1.5"), detail("PROMOTION_GRADIENT_DISCOUNT", "99", "-1.5")};
    EXPECT_FALSE(item.hasDiscountPrice());
    EXPECT_FALSE(item.hasGradientSpecialProduct());
    item.discountDetails = {detail("PROMOTION_GRADIENT_DISCOUNT", "100", "0.01")};
    EXPECT_TRUE(item.hasDiscountPrice());
    EXPECT_TRUE(item.hasGradientSpecialProduct());

    item.guiderUids = QList<std::int64_t>{5};
    EXPECT_TRUE(item.hasGuiders());
    VQNTradeVersionControl::setVersion(6); // beauty: the commission records count
    EXPECT_FALSE(item.hasGuiders());
    EXPECT_TRUE(item.hasGuidersWithDisplayTypeHistory(true));
    EXPECT_FALSE(item.hasGuidersWithDisplayTypeHistory(false));
}

} // namespace
