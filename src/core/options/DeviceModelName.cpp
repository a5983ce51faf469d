#include "core/options/DeviceModelName.h"

#include <sys/utsname.h>

#include <array>
#include <string_view>

namespace devicemodelname_detail {

struct Entry {
    std::string_view machine;
    const char* name;
};

// Machine identifier to model name.
constexpr Entry kNames[] = {
        {"i386", "Simulator"},
        {"x86_64", "Simulator"},
        {"iPhone1,1", "iPhone"},
        {"iPhone1,2", "iPhone_3G"},
        {"iPhone2,1", "iPhone_3GS"},
        {"iPhone3,1", "iPhone_4"},
        {"iPhone3,2", "iPhone_4"},
        {"iPhone3,3", "iPhone_4"},
        {"iPhone4,1", "iPhone_4S"},
        {"iPhone5,1", "iPhone_5"},
        {"iPhone5,2", "iPhone_5"},
        {"iPhone5,3", "iPhone_5c"},
        {"iPhone5,4", "iPhone_5c"},
        {"iPhone6,1", "iPhone_5s"},
        {"iPhone6,2", "iPhone_5s"},
        {"iPhone7,1", "iPhone_6_Plus"},
        {"iPhone7,2", "iPhone_6"},
        {"iPhone8,1", "iPhone_6s"},
        {"iPhone8,2", "iPhone_6s_Plus"},
        {"iPhone8,4", "iPhone_SE"},
        {"iPhone9,1", "iPhone_7"},
        {"iPhone9,3", "iPhone_7"},
        {"iPhone9,2", "iPhone_7_Plus"},
        {"iPhone9,4", "iPhone_7_Plus"},
        {"iPhone10,1", "iPhone_8"},
        {"iPhone10,4", "iPhone_8"},
        {"iPhone10,2", "iPhone_8_Plus"},
        {"iPhone10,5", "iPhone_8_Plus"},
        {"iPhone10,3", "iPhone_X"},
        {"iPhone10,6", "iPhone_X"},
        {"iPhone11,2", "iPhone_XS"},
        {"iPhone11,4", "iPhone_XS_Max"},
        {"iPhone11,6", "iPhone_XS_Max"},
        {"iPhone11,8", "iPhone_XR"},
        {"iPhone12,1", "iPhone_11"},
        {"iPhone12,3", "iPhone_11Pro"},
        {"iPhone12,5", "iPhone_11Pro_Max"},
        {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad_2nd"},
        {"iPad2,2", "iPad_2nd"},
        {"iPad2,3", "iPad_2nd"},
        {"iPad2,4", "iPad_2nd"},
        {"iPad2,5", "iPad_mini"},
        {"iPad2,6", "iPad_mini"},
        {"iPad2,7", "iPad_mini"},
        {"iPad3,1", "iPad_3rd"},
        {"iPad3,2", "iPad_3rd"},
        {"iPad3,3", "iPad_3rd"},
        {"iPad3,4", "iPad_4th"},
        {"iPad3,5", "iPad_4th"},
        {"iPad3,6", "iPad_4th"},
        {"iPad4,1", "iPadAir"},
        {"iPad4,2", "iPadAir"},
        {"iPad4,3", "iPadAir"},
        {"iPad4,4", "iPad_mini_2nd"},
        {"iPad4,5", "iPad_mini_2nd"},
        {"iPad4,6", "iPad_mini_2nd"},
        {"iPad4,7", "iPad_mini_3rd"},
        {"iPad4,8", "iPad_mini_3rd"},
        {"iPad4,9", "iPad_mini_3rd"},
        {"iPad5,1", "iPad_mini_4th"},
        {"iPad5,2", "iPad_mini_4th"},
        {"iPad5,3", "iPadAir_2nd"},
        {"iPad5,4", "iPadAir_2nd"},
        {"iPad6,3", "iPadPro_9.7"},
        {"iPad6,4", "iPadPro_9.7"},
        {"iPad6,7", "iPadPro_12.9"},
        {"iPad6,8", "iPadPro_12.9"},
        {"iPad6,11", "iPad_5th"},
        {"iPad6,12", "iPad_5th"},
        {"iPad7,1", "iPadPro_12.9_2nd"},
        {"iPad7,2", "iPadPro_12.9_2nd"},
        {"iPad7,3", "iPadPro_10.5"},
        {"iPad7,4", "iPadPro_10.5"},
        {"iPad7,5", "iPad_6th"},
        {"iPad7,6", "iPad_6th"},
        {"iPad7,11", "iPad_7th"},
        {"iPad7,12", "iPad_7th"},
        {"iPad8,1", "iPadPro_11"},
        {"iPad8,2", "iPadPro_11"},
        {"iPad8,3", "iPadPro_11"},
        {"iPad8,4", "iPadPro_11"},
        {"iPad8,5", "iPadPro_12.9_3rd"},
        {"iPad8,6", "iPadPro_12.9_3rd"},
        {"iPad8,7", "iPadPro_12.9_3rd"},
        {"iPad8,8", "iPadPro_12.9_3rd"},
        {"iPad11,1", "iPad_mini_5th"},
        {"iPad11,2", "iPad_mini_5th"},
        {"iPad11,3", "iPadAir_3rd"},
        {"iPad11,4", "iPadAir_3rd"},
        {"iPod1,1", "iPod_touch"},
        {"iPod2,1", "iPod_touch_2nd"},
        {"iPod3,1", "iPod_touch_3rd"},
        {"iPod4,1", "iPod_touch_4th"},
        {"iPod5,1", "iPod_touch_5th"},
        {"iPod7,1", "iPod_touch_6th"},
        {"iPod9,1", "iPod_touch_7th"},
        {"Watch1,1", "Apple_Watch_1st"},
        {"Watch1,2", "Apple_Watch_1st"},
        {"Watch2,6", "Apple_Watch_Series_1"},
        {"Watch2,7", "Apple_Watch_Series_1"},
        {"Watch2,3", "Apple_Watch_Series_2"},
        {"Watch2,4", "Apple_Watch_Series_2"},
        {"Watch3,1", "Apple_Watch_Series_3"},
        {"Watch3,2", "Apple_Watch_Series_3"},
        {"Watch3,3", "Apple_Watch_Series_3"},
        {"Watch3,4", "Apple_Watch_Series_3"},
        {"Watch4,1", "Apple_Watch_Series_4"},
        {"Watch4,2", "Apple_Watch_Series_4"},
        {"Watch4,3", "Apple_Watch_Series_4"},
        {"Watch4,4", "Apple_Watch_Series_4"},
        {"Watch5,1", "Apple_Watch_Series_5"},
        {"Watch5,2", "Apple_Watch_Series_5"},
        {"Watch5,3", "Apple_Watch_Series_5"},
        {"Watch5,4", "Apple_Watch_Series_5"},
        {"AppleTV2,1", "AppleTV_2nd"},
        {"AppleTV3,1", "AppleTV_3rd"},
        {"AppleTV3,2", "AppleTV_3rd"},
        {"AppleTV5,3", "AppleTV_4th"},
        {"AppleTV6,2", "AppleTV_4K"},
        {"AirPods1,1", "AirPods_1st"},
        {"AirPods2,1", "AirPods_2nd"},
        {"AudioAccessory1,1", "HomePod"},
        {"AudioAccessory1,2", "HomePod"},
};

} // namespace devicemodelname_detail

QString DeviceModelName::getDeviceName()
{
    struct utsname info {};
    if (uname(&info) != 0)
        return {};
    return nameForMachine(QString::fromUtf8(info.machine));
}

QString DeviceModelName::nameForMachine(const QString& machine)
{
    const QByteArray utf8 = machine.toUtf8();
    const std::string_view key(utf8.constData(), static_cast<size_t>(utf8.size()));
    for (const auto& entry : devicemodelname_detail::kNames) {
        if (entry.machine == key)
            return QString::fromLatin1(entry.name);
    }
    return machine;
}
