#pragma once

#include "support/cloud/StandinCloud.h"

namespace testsupport {

// The cashier shift endpoints besides the sign-in the stand-in answers itself:
// "auth/pad/cashier/handover/" takes any handover and answers success
// without data.
void installCashierRoutes(StandinCloud& cloud);

} // namespace testsupport
