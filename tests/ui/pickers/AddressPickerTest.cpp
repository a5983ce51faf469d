#include "PickersTestSupport.h"
#include "platform/uikit/PickerView.h"
#include "ui/pickers/HXAddressManager.h"
#include "ui/pickers/HXProvincialCitiesCountiesPickerview.h"

#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

namespace addresspickertest {

// Two provinces with cities (one city without counties) and one without any.
const char* const Fixture = R"([
  {"state": "广东省", "cities": [
    {"city": "广州市", "areas": ["天河区", "越秀区", "海珠区"]},
    {"city": "东莞市"}]},
  {"state": "北京市", "cities": [{"city": "市辖区", "areas": ["东城区", "西城区"]}]},
  {"state": "澳门"}
])";

class AddressPickerTest : public pickerstest::KeyWindowTest {
protected:
    void SetUp() override
    {
        KeyWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("address.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Fixture);
        file.close();
        HXAddressManager::shareInstance().setResourcePath(file.fileName());
        picker = new HXProvincialCitiesCountiesPickerview(window.rect(), &window);
        picker->completion = [this](const QString& p, const QString& c, const QString& a) { reported << QStringList{p, c, a}; };
    }
    void TearDown() override
    {
        HXAddressManager::shareInstance().setResourcePath(QStringLiteral(":/address/address.json"));
        KeyWindowTest::TearDown();
    }
    // What each column shows in its band.
    QStringList shown()
    {
        platform::ui::PickerView* wheel = picker->pickView();
        QStringList titles;
        for (int c = 0; c < wheel->numberOfComponents(); ++c)
            titles << wheel->titleForRow(wheel->selectedRowInComponent(c), c);
        return titles;
    }
    void confirm()
    {
        QTest::mouseClick(picker->completionButton, Qt::LeftButton);
        advance(0.5);
    }

    QTemporaryDir dir;
    HXProvincialCitiesCountiesPickerview* picker = nullptr;
    QList<QStringList> reported;
};

TEST_F(AddressPickerTest, ExistingNamesOpenAtTheirRowsAndComeBackOnConfirm)
{
    picker->showPickerWithProvinceName(QStringLiteral("广东省"), QStringLiteral("广州市"), QStringLiteral("越秀区"));
    advance(0.5);
    EXPECT_EQ(picker->pickView()->geometry(), QRect(0, 768 - 216, 1024, 216));
    EXPECT_EQ(picker->headView->y(), 768 - 216 - 43); // 43.5 high above the wheel
    EXPECT_DOUBLE_EQ(picker->backAlpha(), 0.6);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("广东省"), QStringLiteral("广州市"), QStringLiteral("越秀区")}));
    confirm();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0], (QStringList{QStringLiteral("广东省"), QStringLiteral("广州市"), QStringLiteral("越秀区")}));
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(AddressPickerTest, EmptyNamesGiveOneColumnAndThreeEmptyTexts)
{
    // An earlier choice does not linger beside a "请选择" province.
    picker->showPickerWithProvinceName(QStringLiteral("北京市"), QStringLiteral("市辖区"), QStringLiteral("东城区"));
    confirm();
    picker->showPickerWithProvinceName(QString(), QString(), QString());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("请选择")});
    confirm();
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[1], (QStringList{QString(""), QString(""), QString("")}));
    EXPECT_FALSE(reported[1][0].isNull());
}

TEST_F(AddressPickerTest, ChoosingCascadesAndPleaseChooseRemovesTheColumnsAfterIt)
{
    picker->showPickerWithProvinceName(QString(), QString(), QString());
    platform::ui::PickerView* wheel = picker->pickView();
    pickerstest::turn(wheel, 0, 1); // 广东省
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("广东省"), QStringLiteral("请选择")}));
    pickerstest::turn(wheel, 1, 1); // 广州市
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("广东省"), QStringLiteral("广州市"), QStringLiteral("请选择")}));
    pickerstest::turn(wheel, 2, 3); // 海珠区
    pickerstest::turn(wheel, 1, -1); // back to "请选择": no county column
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("广东省"), QStringLiteral("请选择")}));
    confirm();
    EXPECT_EQ(reported.last(), (QStringList{QStringLiteral("广东省"), QString(""), QString("")}));

    picker->show();
    pickerstest::turn(wheel, 1, 2); // 东莞市 has no counties: two columns stay
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("广东省"), QStringLiteral("东莞市")}));
    pickerstest::turn(wheel, 0, 2); // 澳门 has no cities
    EXPECT_EQ(shown(), QStringList{QStringLiteral("澳门")});
    pickerstest::turn(wheel, 0, -3);
    EXPECT_EQ(wheel->numberOfComponents(), 1);
}

TEST_F(AddressPickerTest, CancelAndTheBackdropReportNothingAndTheWheelsKeepTheirRows)
{
    picker->showPickerWithProvinceName(QStringLiteral("北京市"), QStringLiteral("市辖区"), QStringLiteral("东城区"));
    pickerstest::turn(picker->pickView(), 2, 1); // 西城区
    QTest::mouseClick(picker->cancleButton, Qt::LeftButton);
    advance(0.5);
    EXPECT_FALSE(picker->isVisible());
    picker->show();
    QTest::mouseClick(picker->backView, Qt::LeftButton, {}, QPoint(500, 100));
    EXPECT_DOUBLE_EQ(picker->backAlpha(), 0);
    advance(0.5);
    EXPECT_TRUE(reported.isEmpty());
    picker->show();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("北京市"), QStringLiteral("市辖区"), QStringLiteral("西城区")}));
}

TEST(AddressListTest, TheBundledListHasEveryProvinceWithCitiesAndCounties)
{
    const QJsonArray provinces = HXAddressManager::shareInstance().provinceDicAry();
    ASSERT_EQ(provinces.size(), 31);
    const QJsonObject beijing = provinces.first().toObject();
    EXPECT_EQ(beijing.value(QStringLiteral("state")).toString(), QStringLiteral("北京市"));
    const QJsonArray cities = beijing.value(QStringLiteral("cities")).toArray();
    ASSERT_FALSE(cities.isEmpty());
    EXPECT_TRUE(cities.first().toObject().value(QStringLiteral("areas")).toArray().contains(QStringLiteral("东城区")));
}

} // namespace addresspickertest
