#include "account/registration/screens/VQNFreeRegisterFlow.h"

#include "account/registration/screens/VQNChooseIndustryController.h"
#include "account/registration/screens/VQNRegisterController.h"
#include "account/registration/screens/VQNUserUpdateInfoController.h"
#include "account/screens/VQNUserLoginController.h"
#include "platform/uikit/ControlEvents.h"
#include "ui/fields/VQTextField.h"
#include "core/screens/VQViewController.h"
#include "ui/pickers/HXProvincialCitiesCountiesPickerview.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QWidget>

#include <utility>

VQNFreeRegisterFlow::VQNFreeRegisterFlow(VQViewController* loginScreen, LoginBlock loginForFreeRegister,
                                         QObject* parent)
    : QObject(parent)
    , loginScreen_(loginScreen)
    , loginForFreeRegister_(std::move(loginForFreeRegister))
{
}

VQNFreeRegisterFlow::~VQNFreeRegisterFlow() = default;

void VQNFreeRegisterFlow::installOnStoreLogin(bool install)
{
    if (!install) {
        VQNUserLoginController::setLogonHandler(nullptr);
        return;
    }
    VQNUserLoginController::setLogonHandler([](VQNUserLoginController* screen) {
        auto* flow = screen->findChild<VQNFreeRegisterFlow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!flow) {
            QPointer<VQNUserLoginController> guard(screen);
            flow = new VQNFreeRegisterFlow(
                screen,
                [guard](const QString& account, const QString& password) {
                    if (!guard)
                        return;
                    // As if typed: the fields' change events carry them to the view model.
                    guard->userTextField->setText(account);
                    guard->userTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
                    guard->passwordTextField->setText(password);
                    guard->passwordTextField->sendActionsForControlEvents(platform::ui::ControlEvent::EditingChanged);
                    guard->login();
                },
                screen);
            flow->presentPopupBlock = [guard](VQViewController* popup) {
                if (guard)
                    guard->presentPopup(popup);
            };
            flow->dismissPopupBlock = [guard](VQViewController* popup) {
                if (guard)
                    guard->dismissPopupViewController(popup);
            };
        }
        flow->logon();
    });
}

void VQNFreeRegisterFlow::logon()
{
    popupRegisterController();
}

void VQNFreeRegisterFlow::popupViewController(VQViewController* popup)
{
    if (!loginScreen_ || !popup)
        return;
    if (presentPopupBlock) {
        presentPopupBlock(popup);
        return;
    }
    QWidget* host = loginScreen_->view();
    VQBlurViewControl::addRealTimeBlurViewToView(host);
    loginScreen_->addChildViewController(popup);
    QWidget* view = popup->view();
    view->setParent(host);
    view->move((host->width() - view->width()) / 2, (host->height() - view->height()) / 2);
    view->show();
    view->raise();
}

void VQNFreeRegisterFlow::dismissPopupViewController(VQViewController* popup)
{
    removeChooseIndustryController();
    if (!popup)
        return;
    // Kept only while shown: the region picker's answer must not reach a closed form.
    if (popup == userUpdateInfoController)
        userUpdateInfoController = nullptr;
    if (popup == registerController)
        registerController = nullptr;
    if (dismissPopupBlock) {
        dismissPopupBlock(popup);
        return;
    }
    if (QWidget* view = popup->viewIfLoaded())
        view->hide();
    popup->removeFromParentViewController();
    popup->deleteLater();
    if (loginScreen_)
        VQBlurViewControl::removeRealTimeBlurViewFromeView(loginScreen_->view());
}

void VQNFreeRegisterFlow::popupRegisterController()
{
    auto* controller = new VQNRegisterController;
    QPointer<VQNFreeRegisterFlow> self(this);
    QPointer<VQNRegisterController> weak(controller);
    controller->initWithCancelBlock(
        [self, weak] {
            if (self)
                self->dismissPopupViewController(weak);
        },
        [self, weak](const QString& account, const QString& password, const QString& tel) {
            if (!self)
                return;
            self->dismissPopupViewController(weak);
            self->popupUserUpdateInfoControllerWithAccount(account, password, tel);
        });
    registerController = controller;
    popupViewController(controller);
}

void VQNFreeRegisterFlow::popupUserUpdateInfoControllerWithAccount(const QString& account, const QString& password,
                                                                   const QString& tel)
{
    auto* controller = new VQNUserUpdateInfoController;
    QPointer<VQNFreeRegisterFlow> self(this);
    QPointer<VQNUserUpdateInfoController> weak(controller);
    controller->initWithAccount(
        account, password, tel,
        [self, weak] {
            if (self)
                self->dismissPopupViewController(weak);
        },
        [self, weak](const QString& newAccount, const QString& newPassword) {
            if (!self)
                return;
            self->dismissPopupViewController(weak);
            self->loginForFreeRegisterWithAccount(newAccount, newPassword);
        },
        [self](const std::optional<VQNIndustryVersion>& current) {
            if (self)
                self->popupChooseIndustryControllerWithIndustryVersion(current);
        },
        [self](const QString& province, const QString& city, const QString& area) {
            if (self)
                self->showChooseProvincesViewWithProvince(province, city, area);
        });
    userUpdateInfoController = controller;
    popupViewController(controller);
}

void VQNFreeRegisterFlow::popupChooseIndustryControllerWithIndustryVersion(
    const std::optional<VQNIndustryVersion>& version)
{
    if (chooseIndustryController || !loginScreen_)
        return;
    auto* chooser = new VQNChooseIndustryController;
    chooser->industryVersion = version;
    QPointer<VQNFreeRegisterFlow> self(this);
    chooser->chooseIndustryBlock = [self](const std::optional<VQNIndustryVersion>& chosen) {
        if (!self)
            return;
        if (self->userUpdateInfoController)
            self->userUpdateInfoController->setIndustryVersion(chosen);
        self->removeChooseIndustryController();
    };
    QWidget* host = loginScreen_->view();
    loginScreen_->addChildViewController(chooser);
    QWidget* view = chooser->view();
    view->setParent(host);
    // Centred across, its bottom edge on the screen's.
    view->move((host->width() - view->width()) / 2, host->height() - view->height());
    view->show();
    view->raise();
    chooseIndustryController = chooser;
}

void VQNFreeRegisterFlow::removeChooseIndustryController()
{
    if (!chooseIndustryController)
        return;
    VQNChooseIndustryController* chooser = chooseIndustryController;
    chooseIndustryController = nullptr;
    if (QWidget* view = chooser->viewIfLoaded())
        view->hide();
    chooser->removeFromParentViewController();
    chooser->deleteLater();
}

HXProvincialCitiesCountiesPickerview* VQNFreeRegisterFlow::regionPickerView()
{
    if (!regionPickerView_ && loginScreen_) {
        QWidget* host = loginScreen_->view();
        auto* picker = new HXProvincialCitiesCountiesPickerview(QRect(QPoint(0, 0), host->size()), host);
        QPointer<VQNFreeRegisterFlow> self(this);
        picker->completion = [self](const QString& province, const QString& city, const QString& county) {
            if (self && self->userUpdateInfoController)
                self->userUpdateInfoController->setProvince(province, city, county);
        };
        regionPickerView_ = picker;
    }
    return regionPickerView_;
}

void VQNFreeRegisterFlow::showChooseProvincesViewWithProvince(const QString& province, const QString& city,
                                                              const QString& area)
{
    if (HXProvincialCitiesCountiesPickerview* picker = regionPickerView()) {
        picker->raise();
        picker->showPickerWithProvinceName(province, city, area);
    }
}

void VQNFreeRegisterFlow::loginForFreeRegisterWithAccount(const QString& account, const QString& password)
{
    if (loginForFreeRegister_)
        loginForFreeRegister_(account, password);
}
