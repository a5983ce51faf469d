#pragma once

#include "support/cloud/StandinCloud.h"

namespace testsupport {

// The stock documents' endpoints and the read-only stock pages:
// flow-in, discard, stock count, sold-out estimate, the sell-state reset and the
// daily summary take any document and answer success without data; the stock-flow,
// usage and daily-summary queries answer small fixed pages.
void installStockRoutes(StandinCloud& cloud);

} // namespace testsupport
