#pragma once

#include <QString>
#include <QStringList>

// The system's preferred languages.
class VQLocalization {
public:
    // The first of the system's preferred languages, as a language tag with
    // script and region ("zh-Hans-CN", "en-US"). The user default
    // "AppleLanguages" (a list) overrides the system's list when present.
    static QString getCurrentLanguage();
    static bool isChineseLanguage();
    static QStringList preferredLanguages();
};
