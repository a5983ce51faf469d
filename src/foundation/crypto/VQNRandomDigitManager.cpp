#include "foundation/crypto/VQNRandomDigitManager.h"

#include "foundation/crypto/SecureRandom.h"
#include "foundation/crypto/StringDigests.h"
#include "platform/dispatch/Clock.h"

#include <limits>
#include <mutex>
#include <set>

namespace vqnrandomdigitmanager_detail {

constexpr qint64 kNanosPerMilli = 1'000'000;
constexpr qint64 kFixedOffset = 1'000'000;
// Uids remembered at most; far above what a process makes within one range width.
constexpr std::size_t kMaxRemembered = 1 << 16;

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Uids already handed out that a later draw could still hit. A draw lands at
// or above the time it was made, so uids below the current time are forgotten.
struct IssuedUids {
    std::mutex mutex;
    std::set<qint64> uids;
};

IssuedUids& issuedUids()
{
    static IssuedUids issued;
    return issued;
}

qint64 makeUid(qint64 additionalDigit)
{
    const qint64 millis = platform::Clock::nowMSecsSinceEpoch();
    qint64 nanos = 0;
    if (__builtin_mul_overflow(millis, kNanosPerMilli, &nanos))
        nanos = millis > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();

    IssuedUids& issued = issuedUids();
    const std::lock_guard lock(issued.mutex);
    issued.uids.erase(issued.uids.begin(), issued.uids.lower_bound(nanos));
    while (issued.uids.size() >= kMaxRemembered)
        issued.uids.erase(issued.uids.begin());

    for (;;) {
        const qint64 offset = kFixedOffset + qint64(secureRandom32() % 10'000u)
            + qint64(secureRandom32() % 100'000'000u);
        const qint64 uid = saturatingAdd(saturatingAdd(nanos, offset), additionalDigit);
        // A repeat is drawn again: the range holds a hundred million values.
        if (issued.uids.insert(uid).second)
            return uid;
    }
}

} // namespace vqnrandomdigitmanager_detail

qint64 VQNRandomDigitManager::simpleRandomDigit()
{
    return vqnrandomdigitmanager_detail::makeUid(0);
}

qint64 VQNRandomDigitManager::randomDigitWithAdditionalDigit(qint64 additionalDigit)
{
    return vqnrandomdigitmanager_detail::makeUid(additionalDigit);
}

qint64 VQNRandomDigitManager::getRandomByLength(qint32 length)
{
    if (length <= 0)
        return 0;
    const quint32 draw = secureRandom32();
    if (length >= 10)
        return qint64(draw);
    quint32 modulus = 1;
    for (qint32 i = 0; i < length; ++i)
        modulus *= 10;
    return qint64(draw % modulus);
}

qint64 VQNRandomDigitManager::randomThreeDigits()
{
    // Tenths in single precision: the ten values (189, not 190) come from its rounding.
    const float tenths = float(secureRandom32() % 10u) / 10.0f;
    return qint64(double(tenths) * 899.0 + 100.0);
}

qint64 VQNRandomDigitManager::createProductUidWithBarCode(const QString& barCode)
{
    if (barCode.isEmpty())
        return 0;
    const QString hex = stringFromMD5(barCode).left(15).toLower();
    qint64 uid = 0;
    for (const QChar ch : hex) {
        const int digit = ch.isDigit() ? ch.unicode() - u'0' : ch.unicode() - u'a' + 10;
        uid = uid * 16 + digit;
    }
    return uid;
}
