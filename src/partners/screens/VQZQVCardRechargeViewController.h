#pragma once

#include "core/screens/VQViewController.h"

// The partner card recharge screen, pushed from the top menu bar. It needs
// nothing from the screen that opens it; for now it shows only its title.
class VQZQVCardRechargeViewController : public VQViewController {
    Q_OBJECT
public:
    explicit VQZQVCardRechargeViewController(QObject* parent = nullptr);
    ~VQZQVCardRechargeViewController() override;

protected:
    void loadView() override;
};
