#include "FacadeFixture.h"

#include "catalog/VQNType.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "catalog/device/VQNProduct.h"
#include "catalog/device/VQNProductCategory.h"
#include "foundation/text/VQLanguageBundle.h"
#include "support/cloud/AccountRoutes.h"

namespace {

using Facade = VQNMainHttpManager;
const QString kRegister = QStringLiteral("userRegister/userRegisterForClient");
const QString kUpdateInfo = QStringLiteral("auth/user/update/info");
const QString kProducts = QStringLiteral("auth/pad/products/insertorupdate");
const QString kCategories = QStringLiteral("pos/v1/product/batchAddCategory");

class AccountProductsTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        book = testsupport::AccountBook::install(*cloud);
    }

    // nullopt: the completion block ran.
    template <typename Call>
    std::optional<VQError> run(Call call)
    {
        std::optional<std::optional<VQError>> outcome;
        call([&] { outcome = std::optional<VQError>(); }, [&](const VQError& e) { outcome = e; });
        wait([&] { return outcome.has_value(); });
        return outcome.value_or(std::nullopt);
    }

    std::optional<VQError> registerStore(const QString& account, const QString& password, const QString& tel)
    {
        return run([&](auto done, auto failed) {
            Facade::requestUserRegisterWithAccount(account, password, tel, done, failed);
        });
    }

    static std::shared_ptr<VQNProduct> product(std::int64_t uid)
    {
        auto p = std::make_shared<VQNProduct>();
        p->uid = uid;
        p->sdkCategory = std::make_shared<VQNType>();
        p->sdkCategory->uid = 31;
        p->name = QStringLiteral("酸奶");
        p->barcode = QStringLiteral("6901234");
        p->sellPrice = platform::Decimal::fromString(QStringLiteral("12.5"));
        p->enable = 1;
        return p;
    }

    std::shared_ptr<testsupport::AccountBook> book;
};

TEST_F(AccountProductsTest, RegistrationGoesUnsignedWithItsPasswordAndPlaceholders)
{
    EXPECT_FALSE(registerStore(QStringLiteral("newshop"), QStringLiteral("pw1"), QStringLiteral("138 0013 8000")));
    const auto sent = cloud->requests(kRegister);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().signatureKind, QStringLiteral("unsigned"));
    EXPECT_FALSE(sent.first().hasHeader("data-signature"));
    EXPECT_FALSE(sent.first().hasHeader("data-token-signature"));
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(body.value(QStringLiteral("password")).toString(), QStringLiteral("pw1"));
    EXPECT_EQ(body.value(QStringLiteral("tel")).toString(), QStringLiteral("138 0013 8000"));
    EXPECT_EQ(body.value(QStringLiteral("company")).toString(), QStringLiteral("figtpsv968637"));
    EXPECT_EQ(body.value(QStringLiteral("industry")).toString(), QStringLiteral("零售行业"));
    EXPECT_EQ(body.value(QStringLiteral("email")).toString(), VQAPISettings::registerEmail());
    EXPECT_EQ(body.value(QStringLiteral("address")).toString(), VQAPISettings::registerClientAddress());
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在注册..."), QStringLiteral("hide")}));
    EXPECT_EQ(book->registered(), QStringList{QStringLiteral("newshop")});
}

TEST_F(AccountProductsTest, RegistrationTextsFollowTheSecondLanguage)
{
    VQInternationalControl::sharedInstance().setBundle(std::make_shared<VQLanguageBundle>(
        QStringLiteral("en"), QHash<QString, QString>{{QStringLiteral("零售行业"), QStringLiteral("Retail")},
                                                      {VQAPISettings::registerClientAddress(), QStringLiteral("To be filled in")}}));
    platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    EXPECT_FALSE(registerStore(QStringLiteral("newshop"), QStringLiteral("pw1"), QStringLiteral("13800138000")));
    const QJsonObject body = lastBody(kRegister);
    EXPECT_EQ(body.value(QStringLiteral("industry")).toString(), QStringLiteral("Retail"));
    EXPECT_EQ(body.value(QStringLiteral("address")).toString(), QStringLiteral("To be filled in"));
}

TEST_F(AccountProductsTest, DuplicateAccountShowsTheCloudsMessage)
{
    const auto error = registerStore(QStringLiteral("demo"), QStringLiteral("pw1"), QStringLiteral("13800138000"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorMessage, QStringLiteral("账号已存在"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在注册..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|账号已存在|OK")}));
}

TEST_F(AccountProductsTest, ServiceRegistrationIsSignedWithoutThePassword)
{
    cloud->routeJson(QStringLiteral("pad/user/add"), QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                                                 {QStringLiteral("errorCode"), 0}});
    EXPECT_FALSE(run([](auto done, auto failed) {
        Facade::requestRegisterWithAccount(QStringLiteral("shop2"), QStringLiteral("pw"), QStringLiteral("1"), done,
                                           failed);
    }));
    const auto sent = cloud->requests(QStringLiteral("pad/user/add"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().signatureValid) << sent.first().problems.join(QLatin1Char(';')).toStdString();
    EXPECT_FALSE(sent.first().json().contains(QStringLiteral("password")));
    EXPECT_EQ(sent.first().json().value(QStringLiteral("address")).toString(), VQAPISettings::registerAddress());
}

TEST_F(AccountProductsTest, InformationUpdateIsSignedAndEchoedByTheStoreInformation)
{
    ASSERT_FALSE(registerStore(QStringLiteral("newshop"), QStringLiteral("pw1"), QStringLiteral("13800138000")));
    EXPECT_FALSE(run([](auto done, auto failed) {
        Facade::requestUserUpdateInfoWithAccount(QStringLiteral("newshop"), QStringLiteral("pw1"),
                                                 QStringLiteral("13800138000"), QStringLiteral("小店"),
                                                 QStringLiteral("a@b.cn"), QStringLiteral("餐饮行业"),
                                                 QStringLiteral("广东省深圳市南山区科技路1号"), done, failed);
    }));
    const auto sent = cloud->requests(kUpdateInfo);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().hasHeader("data-signature"));
    EXPECT_TRUE(sent.first().signatureValid) << sent.first().problems.join(QLatin1Char(';')).toStdString();

    QJsonObject info;
    Facade::requestUserInfoWithAccount(QStringLiteral("newshop"), QStringLiteral("pw1"),
                                       [&](const QJsonObject& answer) { info = answer; }, {});
    wait([&] { return !info.isEmpty(); });
    const QJsonObject data = info.value(QStringLiteral("data")).toObject();
    EXPECT_EQ(data.value(QStringLiteral("company")).toString(), QStringLiteral("小店"));
    EXPECT_EQ(data.value(QStringLiteral("address")).toString(), QStringLiteral("广东省深圳市南山区科技路1号"));
    EXPECT_EQ(data.value(QStringLiteral("industry")).toString(), QStringLiteral("餐饮行业"));
}

TEST_F(AccountProductsTest, InformationUpdateWithOnlyTheCredentialsSendsOnlyThem)
{
    EXPECT_FALSE(run([](auto done, auto failed) {
        Facade::requestUserUpdateInfoWithAccount(QStringLiteral("demo"), QStringLiteral("123456"), QString(), QString(),
                                                 QString(), QString(), QString(), done, failed);
    }));
    EXPECT_EQ(lastBody(kUpdateInfo).keys(), QStringList{QStringLiteral("account")})
        << "the password signs the body and stays out of it";
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在更新信息..."), QStringLiteral("hide")}));
}

TEST_F(AccountProductsTest, AcceptedProductsAreInTheProductTableBeforeTheCompletion)
{
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductDao::createTableWithDB(db)); });
    auto edited = product(7001);
    edited->_description = QString(); // emptied by hand
    auto fresh = product(7002);
    fresh->_description = QStringLiteral("新品");
    fresh->barcode = QStringLiteral("6907002");
    bool foundAtCompletion = false;
    EXPECT_FALSE(run([&](auto done, auto failed) {
        Facade::requestColorSizeProductAdd(
            {edited, fresh},
            [&, done] {
                const auto row = VQProductDao::findByUid(7002);
                foundAtCompletion = row && row->code == QStringLiteral("6907002") && row->typeUid == 31;
                done();
            },
            failed);
    }));
    EXPECT_TRUE(foundAtCompletion);
    const QJsonObject body = lastBody(kProducts);
    EXPECT_TRUE(cloud->requests(kProducts).last().signatureValid);
    EXPECT_FALSE(body.contains(QStringLiteral("password"))) << "the pipeline keeps it out of token-signed bodies";
    EXPECT_EQ(body.value(QStringLiteral("coverProductAttributes")).toString(), QStringLiteral("1"));
    const QJsonArray products = body.value(QStringLiteral("sdkProducts")).toArray();
    ASSERT_EQ(products.size(), 2);
    EXPECT_FALSE(products.at(0).toObject().contains(QStringLiteral("description")));
    EXPECT_FALSE(products.at(0).toObject().contains(QStringLiteral("_description")));
    EXPECT_EQ(products.at(1).toObject().value(QStringLiteral("description")).toString(), QStringLiteral("新品"));
    EXPECT_FALSE(products.at(1).toObject().contains(QStringLiteral("_description")));
    EXPECT_EQ(products.at(1).toObject().value(QStringLiteral("sellPrice")).toDouble(), 12.5);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:新增商品..."), QStringLiteral("hide")}));
}

TEST_F(AccountProductsTest, RefusedOrEmptyProductsWriteNothing)
{
    VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductDao::createTableWithDB(db)); });
    book->refuseProducts(true);
    const auto error = run([&](auto done, auto failed) { Facade::requestColorSizeProductAdd({product(7001)}, done, failed); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorMessage, QStringLiteral("商品保存失败"));
    EXPECT_FALSE(VQProductDao::findByUid(7001));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:新增商品..."), QStringLiteral("hide")})) << "no alert";

    cloud->clearRequests();
    const auto none = run([&](auto done, auto failed) { Facade::requestColorSizeProductAdd({}, done, failed); });
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->fromServer);
    EXPECT_EQ(cloud->requestCount(kProducts), 0);
}

TEST_F(AccountProductsTest, SingleProductWithoutRecordShowsDataError)
{
    const auto error = run([](auto done, auto failed) { Facade::requestProductAdd(nullptr, done, failed); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorMessage, QStringLiteral("数据错误"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("alert:|数据错误|OK")});
    EXPECT_EQ(cloud->requestCount(QStringLiteral("auth/product/add")), 0);
}

TEST_F(AccountProductsTest, CategoriesGoTogetherOrNotAtAll)
{
    const auto categories = VQNProductCategory::categoriesWithNames({QStringLiteral("饮料"), QStringLiteral("零食")}, 2);
    EXPECT_FALSE(run([&](auto done, auto failed) { Facade::requestAddCategory(categories, done, failed); }));
    const auto sent = book->categories();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_NE(sent.at(0).value(QStringLiteral("categoryUid")).toInteger(),
              sent.at(1).value(QStringLiteral("categoryUid")).toInteger());
    EXPECT_EQ(sent.at(1).value(QStringLiteral("categoryName")).toString(), QStringLiteral("零食"));
    EXPECT_EQ(sent.at(1).value(QStringLiteral("categoryType")).toInteger(), 2);
    EXPECT_EQ(sent.at(1).value(QStringLiteral("enable")).toInt(), 1);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:新增分类..."), QStringLiteral("hide")}));

    qsizetype before = shown().size();
    cloud->clearRequests();
    const auto empty = run([](auto done, auto failed) { Facade::requestAddCategory({}, done, failed); });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->errorMessage, QStringLiteral("数据错误，请检查"));
    EXPECT_EQ(shown().mid(before), QStringList{QStringLiteral("alert:|数据错误，请检查|OK")});
    EXPECT_EQ(cloud->requestCount(kCategories), 0);

    before = shown().size();
    book->refuseCategories(true);
    const auto refused = run([&](auto done, auto failed) { Facade::requestAddCategory(categories, done, failed); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(shown().mid(before), (QStringList{QStringLiteral("show:新增分类..."), QStringLiteral("hide"),
                                                QStringLiteral("alert:|分类保存失败|OK")}));
}

} // namespace
