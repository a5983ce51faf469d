#pragma once

#include "core/screens/MainScreen.h"
#include "core/screens/VQViewController.h"

#include <QPointer>

class QPushButton;

// The main screen of the retail display type, as far as the sign-in needs it
// until the retail main screen is built: a screen that names itself and
// returns to the cashier login as the dining one does.
class VQNRetailMainController : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    explicit VQNRetailMainController(QObject* parent = nullptr);
    ~VQNRetailMainController() override;

    Kind mainScreenKind() const override { return Kind::Retail; }

    QPointer<QPushButton> signOutButton;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
};
