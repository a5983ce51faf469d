#include "foundation/text/VQUserAddressControl.h"

namespace useraddresscontrol_detail {

enum class Prepare {
    None,
    // The region's own name written as a city ("香港市") loses its "市".
    DropCityOfRegion,
    // The first "市" anywhere goes: an overseas city has no fixed name to look for.
    DropFirstCity,
};

struct Row {
    const char16_t* search;
    const char16_t* replacement;
    Prepare prepare;
    const char16_t* regionCity; // for DropCityOfRegion
};

// Tried in order; the first row whose search text occurs decides.
const Row rows[] = {
    {u"北京省", u"北京市", Prepare::None, nullptr},
    {u"天津省", u"天津市", Prepare::None, nullptr},
    {u"上海省", u"上海市", Prepare::None, nullptr},
    {u"重庆省", u"重庆市", Prepare::None, nullptr},
    {u"广西壮族省", u"广西壮族自治区", Prepare::None, nullptr},
    {u"西藏省", u"西藏自治区", Prepare::None, nullptr},
    {u"宁夏省", u"宁夏回族自治区", Prepare::None, nullptr},
    {u"新疆省", u"新疆维吾尔自治区", Prepare::None, nullptr},
    {u"广西省", u"广西壮族自治区", Prepare::None, nullptr},
    {u"内蒙古省", u"内蒙古自治区", Prepare::None, nullptr},
    {u"香港省", u"香港特别行政区", Prepare::DropCityOfRegion, u"香港"},
    {u"澳门省", u"澳门特别行政区", Prepare::DropCityOfRegion, u"澳门"},
    {u"海外省", u"海外", Prepare::DropFirstCity, nullptr},
};

} // namespace useraddresscontrol_detail

QString VQUserAddressControl::getRightAddress(const QString& address)
{
    using namespace useraddresscontrol_detail;
    if (address.isNull())
        return QString();
    const QString city = QStringLiteral("市");
    for (const Row& row : rows) {
        const QString search = QString::fromUtf16(row.search);
        if (!address.contains(search))
            continue;
        QString result = address;
        switch (row.prepare) {
        case Prepare::None:
            break;
        case Prepare::DropCityOfRegion: {
            const QString region = QString::fromUtf16(row.regionCity);
            result.replace(region + city, region);
            break;
        }
        case Prepare::DropFirstCity: {
            const qsizetype at = result.indexOf(city);
            if (at >= 0)
                result.remove(at, city.size());
            break;
        }
        }
        result.replace(search, QString::fromUtf16(row.replacement));
        return result;
    }
    return address;
}
