// Store addresses whose region arrived written as a province.
#include "foundation/text/VQUserAddressControl.h"

#include <gtest/gtest.h>

namespace address_test {

TEST(Address, RegionNamesAreCorrectedOnce)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        // Municipalities: the province name is corrected, the correct city name stays.
        {u"北京省北京市朝阳区"_qs, u"北京市北京市朝阳区"_qs},
        {u"上海省上海市浦东新区"_qs, u"上海市上海市浦东新区"_qs},
        {u"天津省和平区"_qs, u"天津市和平区"_qs},
        {u"重庆省渝中区解放碑步行街"_qs, u"重庆市渝中区解放碑步行街"_qs},
        {u"北京省朝阳区农贸市场"_qs, u"北京市朝阳区农贸市场"_qs},
        // Autonomous regions; the longer name is tried first.
        {u"广西壮族省南宁市"_qs, u"广西壮族自治区南宁市"_qs},
        {u"广西省南宁市"_qs, u"广西壮族自治区南宁市"_qs},
        {u"西藏省拉萨市"_qs, u"西藏自治区拉萨市"_qs},
        {u"宁夏省银川市"_qs, u"宁夏回族自治区银川市"_qs},
        {u"新疆省乌鲁木齐市"_qs, u"新疆维吾尔自治区乌鲁木齐市"_qs},
        {u"内蒙古省呼和浩特市"_qs, u"内蒙古自治区呼和浩特市"_qs},
        // Special administrative regions: the region written as a city loses "市",
        // other words with "市" stay.
        {u"香港省香港市中环"_qs, u"香港特别行政区香港中环"_qs},
        {u"香港省香港市油麻地街市"_qs, u"香港特别行政区香港油麻地街市"_qs},
        {u"澳门省澳门市氹仔"_qs, u"澳门特别行政区澳门氹仔"_qs},
        // Overseas: the first "市" goes, when there is one.
        {u"海外省新加坡市"_qs, u"海外新加坡"_qs},
        {u"海外省新加坡"_qs, u"海外新加坡"_qs},
        // Every occurrence of the matching name, and only the first matching row.
        {u"广西省南宁市(广西省)"_qs, u"广西壮族自治区南宁市(广西壮族自治区)"_qs},
        {u"北京省天津省"_qs, u"北京市天津省"_qs},
        // Nothing to correct.
        {u"广东省广州市天河区"_qs, u"广东省广州市天河区"_qs},
        {u"北京市朝阳区"_qs, u"北京市朝阳区"_qs},
        {u""_qs, u""_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQUserAddressControl::getRightAddress(c.in), c.out) << c.in.toStdString();

    EXPECT_TRUE(VQUserAddressControl::getRightAddress(QString()).isNull());
    EXPECT_FALSE(VQUserAddressControl::getRightAddress(u""_qs).isNull());
}

} // namespace address_test
