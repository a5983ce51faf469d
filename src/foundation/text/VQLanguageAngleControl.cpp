#include "foundation/text/VQLanguageAngleControl.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

QString VQLanguageAngleControl::halfToFull(const QString& text)
{
    if (text.isEmpty())
        return text;
    // Creating the transliterator parses its rules; keep one per thread since ICU
    // does not promise that one instance may be used from several threads at once.
    thread_local std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> created(icu::Transliterator::createInstance(
            icu::UnicodeString(u"Halfwidth-Fullwidth"), UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            created.reset();
        return created;
    }();
    if (!transliterator)
        return text;
    icu::UnicodeString work(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(work);
    return QString(reinterpret_cast<const QChar*>(work.getBuffer()), work.length());
}
