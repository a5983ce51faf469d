#include "foundation/text/VQRegularExpressionHelper.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace regularexpressionhelper_detail {

// A read-only ICU view of the QString's code units; the QString must outlive it.
icu::UnicodeString alias(const QString& text)
{
    return icu::UnicodeString(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

enum class Mode { Whole, Search };

bool run(const QString& text, const QString& pattern, Mode mode, uint32_t flags)
{
    if (text.isNull() || pattern.isNull())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(alias(pattern), flags, parseError, status));
    if (U_FAILURE(status) || !compiled)
        return false;
    const icu::UnicodeString input = alias(text);
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(input, status));
    if (U_FAILURE(status) || !matcher)
        return false;
    const bool found = mode == Mode::Whole ? matcher->matches(status) : matcher->find(status);
    return U_SUCCESS(status) && found;
}

} // namespace regularexpressionhelper_detail

bool VQRegularExpressionHelper::isMatch(const QString& text, const QString& withRegularExpression)
{
    using namespace regularexpressionhelper_detail;
    return run(text, withRegularExpression, Mode::Whole, 0);
}

bool VQRegularExpressionHelper::hasMatch(const QString& text, const QString& pattern, bool caseInsensitive)
{
    using namespace regularexpressionhelper_detail;
    return run(text, pattern, Mode::Search, caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0);
}

QString VQRegularExpressionHelper::escapedPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u >= 0x80;
        // Control characters stand for themselves; the rest of ASCII may be syntax.
        if (!plain && u >= 0x20 && u < 0x7f)
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}
