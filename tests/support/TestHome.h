#pragma once

#include <QString>

namespace testsupport {

// The fresh LEDRIX_HOME of the running test (made before each test, removed after it).
QString testHome();

} // namespace testsupport
