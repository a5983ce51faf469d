#include "AccountFixture.h"

#include "account/VQNIndustryVersionControl.h"
#include "account/VQNTradeVersionControl.h"
#include "core/options/VQOptionControl.h"
#include "platform/foundation/UserDefaults.h"

#include <QVariant>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using EditionsTest = AccountTest;
using Control = VQNTradeVersionControl;

TEST_F(EditionsTest, PredicatesAnswerByEditionNumber)
{
    // Columns: dining display, retail, repast, clothing, maternal, baking, beauty, wholesale, art training,
    // life/beauty, life/beauty/maternal, art/beauty, neither art nor beauty, maternal/clothing,
    // clothing/retail/maternal, article number, reservation auto-receive.
    struct Row {
        std::int64_t version;
        const char* expected;
    };
    const Row rows[] = {
        {0, "01000000000010110"},
        {1, "10100000000010001"},
        {2, "00010000000011110"},
        {3, "10000000011010010"},
        {4, "00001000001011110"},
        {5, "10000100000010000"},
        {6, "10000010011100010"},
        {7, "00000000000010000"},
        {8, "00000000000010000"},
        {9, "00000001000010010"},
        {10, "10000000111100010"},
        {1024, "00000000000010000"},
        {-1, "00000000000010000"},
    };
    for (const Row& row : rows) {
        Control::setVersion(row.version);
        const bool answers[] = {
            Control::isDiningVersionDisplayType(),
            Control::isRetailVersion(),
            Control::isRepastVersion(),
            Control::isClothingVersion(),
            Control::isMaternalChildVersion(),
            Control::isBakingVersion(),
            Control::isBeautyVersion(),
            Control::isWhosesaleVersion(),
            Control::isArtTrainVersion(),
            Control::isLifeServicesOrBeautyVersion(),
            Control::isLifeServicesOrBeautyVersionOrMaternalChildVersion(),
            Control::isArtTrainVersionOrBeautyVersion(),
            Control::isNoArtTrainVersionAndBeautyVersion(),
            Control::isMaternalChildVersionOrClothingVersion(),
            Control::isClothingVersionOrRetailVersionOrMaternalChildVersion(),
            Control::isDisplayArticleNumberVersion(),
            Control::isVersionForReservationAutoReceive(),
        };
        QString got;
        for (const bool answer : answers)
            got += answer ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(got, QString::fromLatin1(row.expected)) << "edition " << row.version;
        EXPECT_NE(Control::isRetailVersionDisplayType(), Control::isDiningVersionDisplayType());
    }
}

TEST_F(EditionsTest, TheEditionIsStoredAndClearedAndNoneMeans1024)
{
    EXPECT_EQ(Control::version(), Control::kNoVersionType);
    EXPECT_EQ(Control::getVersionText(), QStringLiteral("无"));

    Control::setVersion(4);
    Control::reloadForTesting(); // a restart reads the stored number
    EXPECT_EQ(Control::version(), 4);
    EXPECT_EQ(platform::UserDefaults::standard().integer(QStringLiteral("version")), 4);
    EXPECT_EQ(Control::getVersionText(), QStringLiteral("母婴行业"));

    Control::setVersion(9); // wholesale is not offered for choice: no title
    EXPECT_EQ(Control::getVersionText(), QStringLiteral("无"));

    Control::clearVerison();
    EXPECT_EQ(Control::version(), Control::kNoVersionType);
    Control::waitForStoredVersion();
    EXPECT_FALSE(platform::UserDefaults::standard().contains(QStringLiteral("version")));
}

TEST_F(EditionsTest, AChangeIsSeenAtOnceOnEveryThreadAndWritesKeepTheirOrder)
{
    Control::setVersion(3);
    std::atomic<bool> dining{false};
    std::thread reader([&] { dining = Control::isDiningVersionDisplayType(); });
    reader.join();
    EXPECT_TRUE(dining);

    // Many changes from several threads: the stored number is the last one made.
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                if (i % 2)
                    Control::clearVerison();
                else
                    Control::setVersion(t);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    const std::int64_t last = Control::version();
    Control::reloadForTesting();
    EXPECT_EQ(Control::version(), last);
}

TEST_F(EditionsTest, IndustryTextsMapToEditionsByTheFirstMatchingRule)
{
    const struct {
        const char* text;
        std::int64_t edition;
    } cases[] = {
        {"数码手机", 0},  {"批发零售", 0}, {"烘焙食品", 1}, {"餐饮", 1},    {"母婴服装", 4}, {"鞋帽", 2},
        {"宠物医院", 7},  {"烘焙", 5},     {"休闲娱乐", 6}, {"美容美发", 3}, {"酒店", 3},    {"艺培琴行", 8},
        {"批发", 9},      {"艺培", 10},    {"", 1},        {"五金", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Control::transIndustryValueWithTitle(QString::fromUtf8(c.text)), c.edition) << c.text;
}

TEST_F(EditionsTest, SelectableEditionsAndTheIndustryListKeepTheirOrder)
{
    const QList<VQNSelectVersionModel> models = Control::selectVersionModels();
    ASSERT_EQ(models.size(), 8);
    EXPECT_EQ(models.at(4).versionType, 3);
    EXPECT_EQ(models.at(4).versionImageName, QStringLiteral("生活服务.png"));
    EXPECT_EQ(Control::getVersionTextWithVersionType(10, models), QStringLiteral("艺培行业"));
    EXPECT_EQ(Control::getVersionTextWithVersionType(7, models), QStringLiteral("无"));

    QList<std::int64_t> order;
    for (const VQNIndustryVersion& entry : Control::getIndustryVersions())
        order << entry.versionType;
    EXPECT_EQ(order, (QList<std::int64_t>{0, 1, 2, 4, 3, 5, 6, 10}));
}

TEST_F(EditionsTest, DefaultPictureNamesFollowEditionAndTileSize)
{
    using Industry = VQNIndustryVersionControl;
    const struct {
        std::int64_t edition;
        const char* small;
        const char* large;
        const char* immerseCombo;
    } cases[] = {
        {1, "n_default_repast_product_small_photo_single", "n_default_repast_product_large_photo_single",
         "n_default_repast_product_Immerse_photo_combo"},
        {2, "n_default_clothing_product_small_photo_single", "n_default_clothing_product_large_photo_single",
         "n_default_clothing_product_Immerse_photo_combo"},
        {4, "n_default_maternalChild_product_small_photo_single", "n_default_maternalChild_product_large_photo_single",
         "n_default_maternalChild_product_Immerse_photo_combo"},
        {5, "n_default_baking_product_small_photo_single", "n_default_baking_product_large_photo_single",
         "n_default_baking_product_Immerse_photo_combo"},
        {7, "n_default_pet_product_small_photo_single", "n_default_pet_product_large_photo_single",
         "n_default_pet_product_Immerse_photo_combo"},
        {6, "n_null-default-pic", "n_null-default-pic", "n_null-default-pic"},
        {0, "n_default_national_product_small_photo_single", "n_default_national_product_large_photo_single",
         "n_default_national_product_Immerse_photo_combo"},
        {1024, "n_default_national_product_small_photo_single", "n_default_national_product_large_photo_single",
         "n_default_national_product_Immerse_photo_combo"},
        {-3, "n_default_national_product_small_photo_single", "n_default_national_product_large_photo_single",
         "n_default_national_product_Immerse_photo_combo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        EXPECT_EQ(Industry::getDefaultSmallImageWithVersionType(c.edition, false), QString::fromLatin1(c.small));
        EXPECT_EQ(Industry::getDefaultLargeImageWithVersionType(c.edition, false), QString::fromLatin1(c.large));
        EXPECT_EQ(Industry::getDefaultImmerseImageWithVersionType(c.edition, true), QString::fromLatin1(c.immerseCombo));
    }
    EXPECT_EQ(Industry::getDefaultSmallImageWithVersionType(6, true), QStringLiteral("n_null-default-pic"));

    // The current edition with the chosen tile size; "no picture" and no choice give the small names.
    Control::setVersion(1);
    const struct {
        QVariant displayType;
        const char* name;
    } sizes[] = {
        {QVariant(), "n_default_repast_product_small_photo_combo"},
        {QVariant(0), "n_default_repast_product_small_photo_combo"},
        {QVariant(2), "n_default_repast_product_large_photo_combo"},
        {QVariant(3), "n_default_repast_product_Immerse_photo_combo"},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.displayType.toString().toStdString());
        platform::UserDefaults::standard().set(QString::fromLatin1(VQOptionControl::ProductCellDisplayTypeKey),
                                               size.displayType);
        VQOptionControl::resetForTesting();
        EXPECT_EQ(Industry::getProductDefaultImageNameWithIscombo(true), QString::fromLatin1(size.name));
    }
}

} // namespace
