// No-sale entries of the dining screen (transfer-in, purchasing, goods
// ordering), the units a count uses, the purchase confirmation, new
// categories and the tap on a product's photo.
#include "MainCloudFixture.h"

#include "core/database/VQOptionDao.h"
#include "core/options/VQOptionControl.h"
#include "sale/dining/VQNRepastCartPendingServices.h"
#include "catalog/VQProductUnit.h"
#include "stock/VQBookingItem.h"
#include "stock/VQCount.h"
#include "stock/VQFlowIn.h"
#include "stock/VQNSupplier.h"
#include "support/cloud/AccountRoutes.h"

#include <QJsonArray>

namespace mainnosale_test {

using maintest::MainCloudTest;
using maintest::Kind;
using maintest::MainTest;

constexpr std::int64_t kOpenStockCount = 1369619075620456481LL; // 明盘
constexpr std::int64_t kConfirmPurchase = 1356752396878970742LL; // 确认进货

void unit(std::int64_t uid, const char* name)
{
    MainTest::exec(QStringLiteral("insert into `product_unit` (`uid`,`name`,`enable`) values (?,?,1)"),
                   {QString::number(uid), QString::fromUtf8(name)});
}
void exchange(std::int64_t product, std::int64_t unitUid, const char* quantity, int isBase, int isStockTaking,
              int isRequest = 0)
{
    MainTest::exec(QStringLiteral("insert into `product_unit_exchange` (`productUid`,`productUnitUid`,`exchangeQuantity`,"
                                  "`isBase`,`isRequest`,`enable`,`isStockTaking`) values (?,?,?,?,?,1,?)"),
                   {QString::number(product), QString::number(unitUid), QString::fromLatin1(quantity), isBase,
                    isRequest, isStockTaking});
}

// The dining cart panel's documents as recorded sends.
class RecordingDocuments : public VQNRepastCartPendingServices {
public:
    void requestFlowInWithStore(VQNRepastShoppingCartViewModel&, const std::shared_ptr<VQNStore>& store,
                                std::int32_t confirmationRequired, const platform::Decimal& paid,
                                const QString& remarks) override
    {
        sent << QStringLiteral("%1 %2 %3 %4")
                    .arg(store ? "store" : "purchase")
                    .arg(confirmationRequired)
                    .arg(paid.stringValue(), remarks);
    }
    QString totalInfoStringWithFlowIns(const VQModeDataList& list) override
    {
        return QStringLiteral("共%1款").arg(list.size());
    }
    QStringList sent;
};

class MainNoSaleTest : public MainTest {
public:
    void SetUp() override
    {
        MainTest::SetUp();
        main->initBind();
        settle();
        // Piece 1 (base), case of 12 (stock taking), box of 6 (request).
        unit(1, "个");
        unit(2, "箱");
        unit(3, "盒");
    }
    void TearDown() override
    {
        VQOptionControl::resetForTesting();
        MainTest::TearDown();
    }
    void enter(std::int64_t mode)
    {
        main->modeStatus.set(mode);
        VQModeStatusHelper::setModeStatus(mode);
        settle();
    }
    template <class T>
    std::shared_ptr<T> entry(int index) const
    {
        return std::get<std::shared_ptr<T>>(dvm->modeDataList->at(index));
    }
};

TEST_F(MainNoSaleTest, TransferInPurchasingAndGoodsOrderTaps)
{
    auto cola = addProduct(21, QStringLiteral("3"));
    exchange(21, 1, "1", 1, 0);
    exchange(21, 3, "6", 0, 0, 1);

    enter(4);
    main->tapProductForFlowIn(cola);
    main->tapProductForFlowIn(cola);
    ASSERT_EQ(dvm->modeDataList->size(), 1);
    EXPECT_EQ(entry<VQFlowIn>(0)->updateStock.stringValue(), QStringLiteral("2"));
    EXPECT_EQ(entry<VQFlowIn>(0)->productUnitUid, 3); // the request unit

    // Purchasing: the chosen supplier goes with the entry, none when none is chosen.
    dvm->modeDataList->clear();
    enter(10);
    main->tapProductForPurchasing(cola);
    EXPECT_EQ(entry<VQFlowIn>(0)->supplierUid, 0);
    auto supplier = std::make_shared<VQNSupplier>();
    supplier->uid = 77;
    dvm->defaultSupplier.set(supplier);
    dvm->modeDataList->clear();
    main->tapProductForPurchasing(cola);
    EXPECT_EQ(entry<VQFlowIn>(0)->supplierUid, 77);

    // Goods ordering: one, then three, keeping the line's unit.
    dvm->modeDataList->clear();
    enter(7);
    main->tapProductForBooking(cola);
    ASSERT_EQ(dvm->modeDataList->size(), 1);
    EXPECT_EQ(entry<VQBookingItem>(0)->quantity.stringValue(), QStringLiteral("1"));
    entry<VQBookingItem>(0)->productUnitUid = 2;
    main->tapProductForBooking(cola);
    main->tapProductForBooking(cola);
    ASSERT_EQ(dvm->modeDataList->size(), 1);
    EXPECT_EQ(entry<VQBookingItem>(0)->quantity.stringValue(), QStringLiteral("3"));
    EXPECT_EQ(entry<VQBookingItem>(0)->productUnitUid, 2);
}

TEST_F(MainNoSaleTest, UnitsOfACount)
{
    auto cola = addProduct(21, QStringLiteral("3"));
    auto plain = addProduct(22, QStringLiteral("3"));
    exchange(21, 1, "1", 1, 1);
    exchange(21, 2, "12", 0, 1); // two marked for stock taking: the last one listed
    ASSERT_TRUE(main->getProductUnit(cola));
    EXPECT_EQ(main->getProductUnit(cola)->uid, 2);
    EXPECT_FALSE(main->getProductUnit(plain));

    // The unit of the product's entry, by mode.
    auto count = std::make_shared<VQCount>();
    count->uid = 21;
    count->productUnitUid = 2;
    auto flowIn = std::make_shared<VQFlowIn>();
    flowIn->productUid = 21;
    flowIn->productUnitUid = 1;
    struct Case {
        std::int64_t mode;
        VQModeDataEntry entry;
        std::int64_t unit; // 0: none
    };
    const Case cases[] = {{3, count, 2}, {4, flowIn, 1}, {10, flowIn, 1}, {8, flowIn, 0}, {1, count, 0}, {9, flowIn, 0},
                          {3, flowIn, 0}};
    for (const Case& c : cases) {
        dvm->modeDataList->clear();
        dvm->modeDataList->append(c.entry);
        enter(c.mode);
        const auto found = main->getNoSaleModeProductUnitWithProduct(cola);
        EXPECT_EQ(found ? found->uid : 0, c.unit) << c.mode;
    }
}

TEST_F(MainNoSaleTest, PhotoTapBySaleMode)
{
    auto plain = addProduct(14, QStringLiteral("8"));
    auto mixed = addProduct(11, QStringLiteral("5"), {{QStringLiteral("attribute9"), QStringLiteral("1")}});
    for (std::int64_t mode : {1, 2, 9}) {
        events.clear();
        enter(mode);
        main->tapProductPhotoWithProduct(plain);
        EXPECT_EQ(events, QStringList{QStringLiteral("detail 14")}) << mode;
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->quantity, 1);
        EXPECT_EQ(detail->unitPrice, dec("8"));
        EXPECT_EQ(detail->discount, dec("100"));
    }
    EXPECT_TRUE(lines().isEmpty());

    main->tapProductPhotoWithProduct(mixed); // mode 9
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("商品11是混售商品")});

    // Immersed ordering opens its screen instead.
    enter(1);
    VQOptionControl::setProductCellDisplayTypeWithName(QStringLiteral("沉浸式"));
    events.clear();
    main->tapProductPhotoWithProduct(plain);
    EXPECT_EQ(events, QStringList{QStringLiteral("immersed 14")});

    // A self-service device with the detail switched off adds like a tile tap.
    VQAppContext::setClientMode(2);
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("OptionTapProductImageIntoDetailOnSelpHelp")));
    events.clear();
    main->tapProductPhotoWithProduct(plain);
    settle();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(lines(), QStringList{QStringLiteral("14x1")});
}

TEST_F(MainNoSaleTest, PhotoTapInTheStockModes)
{
    auto plain = addProduct(14, QStringLiteral("8"));
    auto recipe = addProduct(13, QStringLiteral("5"), {{QStringLiteral("is_case_product"), 1}});
    for (std::int64_t mode : {4, 7, 10, 8, 6, 3}) {
        enter(mode);
        main->tapProductPhotoWithProduct(plain);
    }
    EXPECT_EQ(events, QStringList(6, QStringLiteral("stock editor 14")));
    enter(6);
    main->tapProductPhotoWithProduct(recipe);
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("原材料配方成品不能估清")});
}

TEST_F(MainNoSaleTest, OpenCountTakesTheBookStockInTheStockTakingUnit)
{
    right(cartpaneltest::kCashier, kOpenStockCount, 1);
    struct Case {
        const char* stockTakingExchange; // none: no stock-taking unit
        const char* counted;
        std::int64_t unit;
    };
    const Case cases[] = {{"12", "2", 2}, {"0", "24", 0}, {nullptr, "24", 0}};
    std::int64_t uid = 40;
    for (const Case& c : cases) {
        ++uid;
        auto product = addProduct(uid, QStringLiteral("3"), {{QStringLiteral("stock"), QStringLiteral("24")}});
        exchange(uid, 1, "1", 1, 0);
        if (c.stockTakingExchange)
            exchange(uid, 2, c.stockTakingExchange, 0, 1);
        dvm->modeDataList->clear();
        events.clear();
        enter(3);
        main->tapProductPhotoWithProduct(product);
        EXPECT_TRUE(events.isEmpty()) << uid; // no editor
        ASSERT_EQ(dvm->modeDataList->size(), 1);
        EXPECT_EQ(entry<VQCount>(0)->actualStock.stringValue(), QString::fromLatin1(c.counted)) << uid;
        EXPECT_EQ(entry<VQCount>(0)->productUnitUid, c.unit) << uid;
        EXPECT_EQ(main->reloadProductByUid.get(), QString::number(uid));
    }
}

TEST_F(MainNoSaleTest, PurchaseConfirmationByRight)
{
    auto documents = std::make_shared<RecordingDocuments>();
    dvm->pendingServices = documents;
    enter(10);
    main->tapProductForPurchasing(addProduct(21, QStringLiteral("3")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("88.5"), QStringLiteral("OptionPurchaseAdvancePayment")));
    ASSERT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("周一到货"), QStringLiteral("OptionPurchaseRemarks")));

    // Without the right: "提交进货", sent for confirmation.
    prompts->answerAlert(1);
    main->purchasing();
    settle();
    EXPECT_EQ(prompts->requests(Kind::Alert).last().title, QStringLiteral("提交进货"));
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("共1款"));
    EXPECT_EQ(documents->sent, QStringList{QStringLiteral("purchase 1 88.5 周一到货")});

    // "取消" sends nothing and forgets the amount and remarks.
    right(cartpaneltest::kCashier, kConfirmPurchase, 1);
    main->purchasing();
    settle();
    EXPECT_EQ(prompts->requests(Kind::Alert).last().title, QStringLiteral("确认进货"));
    EXPECT_EQ(documents->sent.size(), 1);
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("OptionPurchaseAdvancePayment")).isEmpty());
    EXPECT_TRUE(VQOptionDao::optionValueForKey(QStringLiteral("OptionPurchaseRemarks")).isEmpty());
    EXPECT_EQ(dvm->modeDataList->size(), 1);

    // With the right: no confirmation, from 0 and no remarks.
    prompts->answerAlert(1);
    main->purchasing();
    settle();
    EXPECT_EQ(documents->sent.last(), QStringLiteral("purchase 0 0 "));
}

class MainCategoryTest : public MainCloudTest {};

TEST_F(MainCategoryTest, NewCategoriesAreSentWithTheFilterType)
{
    auto book = testsupport::AccountBook::install(*cloud);
    main->selectProductTypeBlock = [this](std::int64_t index) { events << QStringLiteral("select %1").arg(index); };
    main->initData();
    main->categoryType = 3;
    events.clear();
    main->addCategorys({QStringLiteral("凉菜"), QStringLiteral("热菜")});
    waitFor([&] { return book->categories().size() == 2; });
    const auto sent = book->categories();
    EXPECT_EQ(sent.at(0).value(QStringLiteral("categoryName")).toString(), QStringLiteral("凉菜"));
    EXPECT_EQ(sent.at(1).value(QStringLiteral("categoryName")).toString(), QStringLiteral("热菜"));
    for (const QJsonObject& category : sent) {
        EXPECT_EQ(category.value(QStringLiteral("categoryType")).toInteger(), 3);
        EXPECT_EQ(category.value(QStringLiteral("categoryParentUid")).toInteger(), 0);
        EXPECT_EQ(category.value(QStringLiteral("enable")).toInteger(), 1);
    }
    EXPECT_NE(sent.at(0).value(QStringLiteral("categoryUid")).toInteger(),
              sent.at(1).value(QStringLiteral("categoryUid")).toInteger());
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("新增分类成功")});
    EXPECT_EQ(events, QStringList{QStringLiteral("type bar")}); // a whole reload

    // Every type: sent as 0. A refusal shows the cloud's message only.
    main->categoryType = -1;
    book->refuseCategories(true);
    main->addCategorys({QStringLiteral("饮品")});
    waitFor([&] { return prompts->requests(Kind::Alert).size() == 2; });
    const QJsonObject body = cloud->requests().last().json();
    EXPECT_EQ(body.value(QStringLiteral("productCategorys")).toArray().at(0).toObject().value(QStringLiteral("categoryType")).toInteger(), 0);
    EXPECT_NE(alerts().last(), QStringLiteral("新增分类成功"));
}

} // namespace mainnosale_test
