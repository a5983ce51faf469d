#pragma once

#include <QColor>
#include <QString>

namespace foundation {

// A colour from six hexadecimal digits (red, green, blue), alone or after "#",
// "0X" or "0x" (in that order: "0X#..." is accepted, "#0X..." is not), in any
// letter case, with white space around. Each pair is read from its start after
// leading white space; a pair with no hexadecimal digit counts 0. Malformed
// text (fewer or more than six digits left) gives opaque black, whatever the
// alpha.
QColor colorWithHexString(const QString& text, double alpha);

} // namespace foundation
