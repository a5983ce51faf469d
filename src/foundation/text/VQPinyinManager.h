#pragma once

#include <QString>

// Pinyin spellings of Chinese names, for product search initials and the
// default picture of a guider. The readings are ICU's Han-to-Latin
// transliteration's; characters it does not know pass through.
class VQPinyinManager {
public:
    // Pinyin without tone marks (ü becomes u), every word capitalised:
    // "张三" gives "Zhang San", "330ml" gives "330Ml".
    static QString completeSpellingFromChinese(const QString& text);
    // Per space-separated word, the upper-case ASCII letters and every
    // character that is not an ASCII letter, lower-cased: "Zhang San" gives "zs".
    static QString pinyinInitialFromCompleteSpelling(const QString& completeSpelling);
    static QString pinyinInitialFromChinese(const QString& text);
    // The first initial, capitalised; empty when there are none.
    static QString pinyinFirstWordInitialsFromChinese(const QString& text);
};
