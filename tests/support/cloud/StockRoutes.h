#pragma once

#include "support/cloud/StandinCloud.h"

namespace testsupport {

// The stock documents' endpoints: flow-in, discard, stock count, sold-out
// estimate and the sell-state reset take any document and answer success
// without data (the cloud reads them; the device learns nothing back).
void installStockRoutes(StandinCloud& cloud);

} // namespace testsupport
