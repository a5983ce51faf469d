#include "account/VQNIndustryVersionControl.h"
#include "account/VQNTradeVersionControl.h"
#include "foundation/images/VQImageHelper.h"
#include "foundation/text/VQInternationalControl.h"
#include "ui/selection/VQNGeneralSelectionCell.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace applicationimagestest {

// How the code reads a picture: through the image reader, which also finds
// a name given without extension, or through VQImageHelper, which takes the
// exact file name only.
enum class Lookup { Reader, Exact };

struct Wanted {
    QString name;
    Lookup lookup = Lookup::Reader;
    QSize size; // where a layout is built from the picture's own size
};

QImage lookUp(const Wanted& wanted)
{
    return wanted.lookup == Lookup::Exact ? VQImageHelper::loadImage(wanted.name)
                                          : QImage(QStringLiteral(":/images/") + wanted.name);
}

QList<Wanted> everyNameTheCodeAsksFor()
{
    QList<Wanted> wanted{
        {QStringLiteral("cell_seperator_line_bottom.png")},
        {QStringLiteral("netOrde_setting.png")},
        {QStringLiteral("detailList@2x.png")},
        {QStringLiteral("n_go_into.png")},
        {VQNGeneralSelectionCell::getSelectedWithSelected(true)},
        {VQNGeneralSelectionCell::getSelectedWithSelected(false)},
        // The keypad's arrow takes its frame from the picture.
        {QStringLiteral("n_upward_arrow.png"), Lookup::Exact, QSize(30, 15)},
        {QStringLiteral("n_downward_arrow.png"), Lookup::Exact, QSize(30, 15)},
        {QStringLiteral("bg_main.jpg"), Lookup::Exact},
        // Asked for without extension; the .png, then the .jpg of that name.
        {QStringLiteral("bg_main_beauty.jpg"), Lookup::Exact},
        {QStringLiteral("decrease_for_shopping_cart.png")},
        {QStringLiteral("delete_for_shopping_cart.png")},
        {VQInternationalControl::localizedText(QStringLiteral("logo"))},
    };
    for (const VQNSelectVersionModel& edition : VQNTradeVersionControl::selectVersionModels())
        wanted.append({edition.versionImageName});
    for (const std::int64_t version : {0, 1, 2, 3, 4, 5, 6, 7, 10, 1024})
        for (const bool combo : {false, true}) {
            wanted.append({VQNIndustryVersionControl::getDefaultSmallImageWithVersionType(version, combo)});
            wanted.append({VQNIndustryVersionControl::getDefaultLargeImageWithVersionType(version, combo)});
            wanted.append({VQNIndustryVersionControl::getDefaultImmerseImageWithVersionType(version, combo)});
        }
    return wanted;
}

TEST(ApplicationImagesTest, EveryPictureTheCodeNamesIsAmongTheApplicationsImages)
{
    const QList<Wanted> wanted = everyNameTheCodeAsksFor();
    ASSERT_EQ(VQNTradeVersionControl::selectVersionModels().size(), 8);
    for (const Wanted& picture : wanted) {
        const QImage image = lookUp(picture);
        EXPECT_FALSE(image.isNull()) << picture.name.toStdString();
        if (picture.size.isValid()) {
            EXPECT_EQ(image.size(), picture.size) << picture.name.toStdString();
        }
    }
    // A name outside the images folder finds nothing, even with the folder's own pictures there.
    EXPECT_TRUE(VQImageHelper::loadImage(QStringLiteral("../images/bg_main.jpg")).isNull());
    EXPECT_TRUE(VQImageHelper::loadImage(QStringLiteral("bg_main")).isNull());
}

} // namespace applicationimagestest
