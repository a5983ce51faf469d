#pragma once

#include <QString>

namespace registration {

// The forms' alert: no title, the message in the interface language, one
// localised "OK" that only closes it.
void alert(const char* chinese);
void alertText(const QString& message);
// The text in the interface language.
QString text(const char* chinese);

} // namespace registration
