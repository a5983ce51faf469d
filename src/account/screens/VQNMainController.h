#pragma once

#include "core/screens/MainScreen.h"
#include "core/screens/VQViewController.h"

#include <QPointer>

class QPushButton;

// The main screen of the dining display type, as far as the sign-in needs it
// until the dining main screen is built: a screen that names itself and
// returns to the cashier login.
class VQNMainController : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    explicit VQNMainController(QObject* parent = nullptr);
    ~VQNMainController() override;

    Kind mainScreenKind() const override { return Kind::Dining; }

    // Back to the cashier login from the main screen `from`: a new cashier
    // login screen goes right above the loading screen (or the first screen)
    // when the navigation holds none, the context's cashier is cleared, and
    // the navigation pops to the cashier login.
    static void returnToCashierLogin(VQViewController* from);

    QPointer<QPushButton> signOutButton;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
};
