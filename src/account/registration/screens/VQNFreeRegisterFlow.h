#pragma once

#include "account/VQNTradeVersionControl.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class HXProvincialCitiesCountiesPickerview;
class VQNChooseIndustryController;
class VQNRegisterController;
class VQNUserUpdateInfoController;
class VQViewController;

// The store login screen's share of a free registration: the registration
// popup, then the store information form, the industry list and the region
// picker that form asks for, and at the end the sign-in of the new account.
// The login screen owns it and gives it its sign-in: the hook puts the
// account and password into its fields and logs in. Main thread only.
class VQNFreeRegisterFlow : public QObject {
    Q_OBJECT
public:
    using LoginBlock = std::function<void(const QString& account, const QString& password)>;
    using PopupBlock = std::function<void(VQViewController* popup)>;

    VQNFreeRegisterFlow(VQViewController* loginScreen, LoginBlock loginForFreeRegister, QObject* parent = nullptr);
    ~VQNFreeRegisterFlow() override;

    // Makes the store login screen's free-registration button run this flow
    // over the screen, through the screen's popups, ending in the screen's own
    // login with the new account; false takes it away again.
    static void installOnStoreLogin(bool install = true);

    // The free-registration button's action.
    void logon();
    void popupRegisterController();
    void popupUserUpdateInfoControllerWithAccount(const QString& account, const QString& password, const QString& tel);
    // Nothing while a list is open already.
    void popupChooseIndustryControllerWithIndustryVersion(const std::optional<VQNIndustryVersion>& version);
    void showChooseProvincesViewWithProvince(const QString& province, const QString& city, const QString& area);
    void loginForFreeRegisterWithAccount(const QString& account, const QString& password);

    // Shows a popup centred over the login screen with a live blur behind
    // it; dismissing one removes it and any open industry list.
    void popupViewController(VQViewController* popup);
    void dismissPopupViewController(VQViewController* popup);

    HXProvincialCitiesCountiesPickerview* regionPickerView();

    // The login screen's own popup mechanism, when it has one: the flow shows
    // and removes its popups through these instead of its own (an open
    // industry list is removed by the flow either way).
    PopupBlock presentPopupBlock;
    PopupBlock dismissPopupBlock;

    QPointer<VQNRegisterController> registerController;
    QPointer<VQNUserUpdateInfoController> userUpdateInfoController;
    QPointer<VQNChooseIndustryController> chooseIndustryController;

private:
    void removeChooseIndustryController();

    QPointer<VQViewController> loginScreen_;
    LoginBlock loginForFreeRegister_;
    QPointer<HXProvincialCitiesCountiesPickerview> regionPickerView_;
};
