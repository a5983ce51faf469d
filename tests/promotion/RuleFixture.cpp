#include "RuleFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductDao.h"
#include "catalog/VQProductTagMappingDao.h"
#include "members/VQCustomerCategoryDiscountDao.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionDBCacheOper.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/order/VQOrder.h"

#include <QVariant>

namespace {

QVariant textOrNull(const char* text)
{
    return text ? QVariant(QString::fromLatin1(text)) : QVariant();
}

} // namespace

void RuleTest::SetUp()
{
    EngineTest::SetUp();
    savedVersion_ = VQNTradeVersionControl::version();
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQProductDao::createTableWithDB(db));
        ASSERT_TRUE(VQProductTagMappingDao::createTableWithDB(db));
        ASSERT_TRUE(VQCustomerCategoryDiscountDao::createTableWithDB(db));
    });
}

void RuleTest::TearDown()
{
    // The edition is stored with the user defaults: the next test starts from the same one.
    VQNTradeVersionControl::setVersion(savedVersion_);
    VQNTradeVersionControl::reloadForTesting();
    EngineTest::TearDown();
}

void RuleTest::addProduct(const Product& product)
{
    exec(QStringLiteral("insert into `product`(`uid`,`name`,`type_uid`,`selling_price`,`member_price`,"
                        "`is_member_discount`,`sellPrice2`,`enabled`) values(?,?,?,?,?,?,?,1)"),
         {QString::number(product.uid), QStringLiteral("P%1").arg(product.uid), QString::number(product.typeUid),
          QString::fromLatin1(product.sellingPrice), textOrNull(product.memberPrice), product.isMemberDiscount ? 1 : 0,
          textOrNull(product.sellPrice2)});
}

std::shared_ptr<VQItem> RuleTest::productLine(std::int64_t productUid, double quantity, const char* price,
                                              bool isMemberDiscount)
{
    auto item = line(productUid, quantity, price);
    item->productName = QStringLiteral("P%1").arg(productUid);
    item->productIsMemberDiscount = isMemberDiscount;
    return item;
}

void RuleTest::addRule(std::int64_t uid, const QString& type, const QString& columns)
{
    insertRule(uid, type);
    if (!columns.isEmpty())
        exec(QStringLiteral("update `promotion_rule` set %1 where `uid`=?").arg(columns), {QString::number(uid)});
}

void RuleTest::addSelectionRule(std::int64_t uid, bool includeAll)
{
    exec(QStringLiteral("insert into `promotionproductselectionrule`(`uid`,`isIncludeAll`) values(?,?)"),
         {QString::number(uid), includeAll ? 1 : 0});
}

void RuleTest::addSelectionItem(std::int64_t uid, std::int64_t ruleUid, const char* entityType, std::int64_t key,
                                int includeType)
{
    exec(QStringLiteral("insert into `promotionproductselectionruleitem`(`uid`,`productSelectionRuleUid`,`entityType`,"
                        "`entityKey`,`includeType`) values(?,?,?,?,?)"),
         {QString::number(uid), QString::number(ruleUid), QLatin1String(entityType), QString::number(key), includeType});
}

std::shared_ptr<VQMember> RuleTest::member(const char* discount, std::int64_t categoryUid, const char* categoryDiscount,
                                           int categoryDiscountType)
{
    auto made = std::make_shared<VQMember>();
    made->uid = 77;
    made->discount = dec(discount);
    if (categoryUid != 0) {
        VQMemberCategory category;
        category.uid = categoryUid;
        category.discount = categoryDiscount ? dec(categoryDiscount) : platform::Decimal::notANumber();
        category.discountType = categoryDiscountType;
        made->memberCategory = category;
    }
    return made;
}

std::shared_ptr<VQPromotionResult> RuleTest::resultFor(const Items& lines, std::shared_ptr<VQMember> member)
{
    VQOrder order;
    order.uid = 42;
    order.member = std::move(member);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i]->order = i;
        order.items.append(lines[i]->copy());
    }
    auto result = std::make_shared<VQPromotionResult>();
    result->setOrder(order);
    for (const auto& line : lines)
        result->originalItems.append(line->copy());
    result->orderOriginalItems = lines;
    return result;
}

VQPromotionData RuleTest::runData()
{
    const QDateTime now = platform::Clock::now();
    VQPromotionCacheOper::setCurrentData(now);
    const auto rules = VQPromotionRuleDao::findByDate(now);
    return VQPromotionData(VQPromotionUtil::filterPromotionRules(rules), now);
}

VQPromotionResult& RuleTest::run(VQPromotionProcessor& processor, VQPromotionResult& result)
{
    return processor.processWithResult(result, runData());
}

std::shared_ptr<VQPromotionResult> RuleTest::price(const Items& cart, std::shared_ptr<VQMember> member)
{
    VQOrder order;
    order.uid = 42;
    order.member = std::move(member);
    for (qsizetype i = 0; i < cart.size(); ++i) {
        cart[i]->order = i;
        order.items.append(cart[i]->copy());
    }
    VQPromotion engine;
    return engine.applyTo(order, cart, cart, false);
}

double RuleTest::poolQuantity(const VQPromotionResult& result, std::int64_t productUid)
{
    double sum = 0;
    for (const auto& line : result.order->items) {
        if (line->productUid == productUid)
            sum += line->quantity;
    }
    return sum;
}

QList<std::int64_t> RuleTest::products(const Items& items)
{
    QList<std::int64_t> out;
    for (const auto& item : items)
        out.append(item->productUid);
    return out;
}
