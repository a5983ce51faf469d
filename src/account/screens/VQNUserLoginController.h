#pragma once

#include "core/screens/VQViewController.h"

// The store-account login screen, the first screen after launch. An empty
// screen until the login work fills it.
class VQNUserLoginController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNUserLoginController(QObject* parent = nullptr);
    ~VQNUserLoginController() override;

protected:
    void loadView() override;
};
