#pragma once

#include <QString>

namespace cartpanel {

// Whether the signed-in cashier may take payment on this device: the
// cashier needs the till right, and an extension device takes payment only
// where the store allows it. Empty when allowed, else the text to show.
QString receiptRefusal();

} // namespace cartpanel
