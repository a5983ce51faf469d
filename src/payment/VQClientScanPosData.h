#pragma once

#include "core/database/VQObject.h"
#include "payment/VQClientScanPosResult.h"
#include "payment/VQPayMethodSwitch.h"

#include <cstdint>
#include <memory>

// One pay method of the screen on which the customer scans a QR code: the
// switch, the QR code shown for it (filled once the cloud answers) and its
// place in the store's order of built-in methods.
class VQClientScanPosData : public VQObject {
public:
    std::shared_ptr<VQPayMethodSwitch> payMethodSwitch;
    std::shared_ptr<VQClientScanPosQRCodeData> clientScanPosQRCodeData;
    std::int32_t orderNum = 0;
};
