#pragma once

#include "core/screens/VQViewController.h"

#include <QJsonObject>

#include <functional>
#include <memory>

class VQNThirdPartyPayPlus;

// The merchant-scan payment screen as far as the pay screen hands it work: it
// keeps the request and the two callbacks and takes no payment. Scanning and
// paying are left to whoever drives it (the screen itself comes with the
// online-payment steps).
class VQNThirdPartyPayOperationController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNThirdPartyPayOperationController(QObject* parent = nullptr);
    ~VQNThirdPartyPayOperationController() override;

    std::shared_ptr<VQNThirdPartyPayPlus> thirdPartyPay;
    // Wait for the code in the entry field (false) or open the camera at once.
    bool isDirectScan = false;
    std::function<void()> cancelBlock;
    // The payment's result as the cloud gave it.
    std::function<void(const QJsonObject& result)> successBlock;

protected:
    void loadView() override;
};
