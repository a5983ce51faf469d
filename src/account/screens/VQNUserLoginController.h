#pragma once

#include "core/screens/VQViewController.h"

// The store-account login screen, the first screen after launch. Its view is
// an empty screen.
class VQNUserLoginController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNUserLoginController(QObject* parent = nullptr);
    ~VQNUserLoginController() override;

protected:
    void loadView() override;
};
