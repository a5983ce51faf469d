#pragma once

#include <QString>

namespace foundation {

// Shows a message with an empty title and one button ("确定", in the interface
// language); nothing comes back. Any thread.
void alert(const QString& message);

} // namespace foundation
