#include "foundation/text/VQPinyinManager.h"

#include "foundation/text/VQVerifyData.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <QList>
#include <QStringList>
#include <memory>

namespace pinyinmanager_detail {

// Transliterators are not safe to share between threads while transliterating,
// so each call builds its own (a cached prototype is cloned, which is cheap).
std::unique_ptr<icu::Transliterator> makeTransliterator()
{
    static const std::unique_ptr<icu::Transliterator> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            "Han-Latin; NFD; [:Nonspacing Mark:] Remove; NFC", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return prototype ? std::unique_ptr<icu::Transliterator>(prototype->clone()) : nullptr;
}

// Title-cases every word: the first letter upper case, later letters lower
// case. Letters, digits and combining marks belong to a word; any other
// character (white space, punctuation) ends it.
QString capitalized(const QString& text)
{
    QList<uint> codePoints = text.toUcs4();
    bool seenLetter = false;
    for (uint& cp : codePoints) {
        const QChar::Category category = QChar::category(cp);
        const bool letter = QChar::isLetter(cp);
        const bool inWord = letter || QChar::isNumber(cp) || category == QChar::Mark_NonSpacing
            || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
        if (!inWord) {
            seenLetter = false;
            continue;
        }
        if (!letter)
            continue;
        cp = seenLetter ? QChar::toLower(cp) : QChar::toTitleCase(cp);
        seenLetter = true;
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size());
}

} // namespace pinyinmanager_detail

QString VQPinyinManager::completeSpellingFromChinese(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("");
    QString latin = text;
    if (auto transliterator = pinyinmanager_detail::makeTransliterator()) {
        icu::UnicodeString u(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
        transliterator->transliterate(u);
        latin = QString::fromUtf16(u.getBuffer(), u.length());
    }
    return pinyinmanager_detail::capitalized(latin);
}

QString VQPinyinManager::pinyinInitialFromCompleteSpelling(const QString& completeSpelling)
{
    QString initials;
    for (const QString& word : completeSpelling.split(QChar(u' '), Qt::SkipEmptyParts)) {
        for (const QChar c : word) {
            if (VQVerifyData::isUpper(c.unicode()) || !VQVerifyData::isANSILetter(c.unicode()))
                initials += c;
        }
    }
    return initials.toLower();
}

QString VQPinyinManager::pinyinInitialFromChinese(const QString& text)
{
    return pinyinInitialFromCompleteSpelling(completeSpellingFromChinese(text));
}

QString VQPinyinManager::pinyinFirstWordInitialsFromChinese(const QString& text)
{
    const QString initials = pinyinInitialFromChinese(text);
    if (initials.isEmpty())
        return QStringLiteral("");
    return QString(initials.at(0).toUpper());
}
