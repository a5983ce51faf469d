#include "members/VQCouponCodeTool.h"

#include "foundation/crypto/SecureRandom.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

namespace vqcouponcodetool_detail {

std::uint64_t random64()
{
    const QByteArray bytes = secureRandomBytes(8);
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.constData(), sizeof value);
    return value;
}

} // namespace vqcouponcodetool_detail

QString VQCouponCodeTool::newCouponCodeWithLength(int codeLength)
{
    if (codeLength <= 0)
        return QStringLiteral("");
    const int length = codeLength > 18 ? 18 : codeLength;
    std::uint64_t bound = 1;
    for (int i = 0; i < length; ++i)
        bound *= 10;
    // Rejection sampling: no value is more likely than another.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = 0;
    do {
        value = vqcouponcodetool_detail::random64();
    } while (value >= limit);
    return QStringLiteral("%1").arg(value % bound, length, 10, QLatin1Char('0'));
}
