#include "foundation/text/VQVerifyIP.h"

#include <QByteArray>

bool VQVerifyIP::verifyIP(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || bytes.size() > 15)
        return false;
    int dots = 0;
    for (const char b : bytes) {
        if (b == '.')
            ++dots;
        else if (b < '0' || b > '9')
            return false;
    }
    if (dots != 3)
        return false;
    int group = 0;
    for (const char b : bytes) {
        if (b == '.') {
            if (group > 255)
                return false;
            group = 0;
        } else {
            // At most 15 digits in all: stop growing once past the limit.
            group = group > 255 ? group : group * 10 + (b - '0');
        }
    }
    return group <= 255;
}
