#include "ui/chrome/VQHUDControl.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"

#include <QApplication>
#include <QWidget>

namespace vqhudcontrol_detail {

// The root view of the application's first window.
QWidget* rootView()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (auto* window = qobject_cast<platform::ui::Window*>(w)) {
            if (platform::ui::ViewController* root = window->rootViewController())
                return root->view();
            return window;
        }
    }
    return nullptr;
}

bool onMainThread(std::function<void()> work)
{
    if (platform::DispatchQueue::isMainThread())
        return true;
    platform::DispatchQueue::main()->async(std::move(work));
    return false;
}

} // namespace vqhudcontrol_detail

VQHUDControl& VQHUDControl::sharedInstance()
{
    static VQHUDControl instance;
    return instance;
}

void VQHUDControl::showIndeterminateHUDProgress(const QString& text, QWidget* view)
{
    sharedInstance().showHUBProgress(text, view, static_cast<int>(platform::ui::ProgressHUD::Mode::Indeterminate));
}

void VQHUDControl::showHUBProgress(const QString& text, QWidget* view, int mode)
{
    QPointer<QWidget> guard(view);
    if (!vqhudcontrol_detail::onMainThread([this, text, guard, mode] {
            if (guard)
                showHUBProgress(text, guard, mode);
        }))
        return;
    if (base_hud_ || !view)
        return;
    auto* hud = new platform::ui::ProgressHUD(view);
    base_hud_ = hud;
    hud->setRemoveFromSuperViewOnHide(true);
    hud->setMinShowTime(MinShowTime);
    hud->setParent(view);
    hud->setMode(static_cast<platform::ui::ProgressHUD::Mode>(mode));
    hud->setDelegate(this);
    hud->setLabelText(text);
    hud->showAnimated(true);
}

void VQHUDControl::hideHUDProgress(bool animated)
{
    sharedInstance().hideHUDProgressWithInstance(animated);
}

void VQHUDControl::hideHUDProgressWithInstance(bool animated)
{
    if (!vqhudcontrol_detail::onMainThread([this, animated] { hideHUDProgressWithInstance(animated); }))
        return;
    if (base_hud_)
        base_hud_->hideAnimated(animated);
}

void VQHUDControl::showHUDOnRootView(const QString& text, const std::function<void()>& callBack)
{
    sharedInstance().showHUBProgress(text, vqhudcontrol_detail::rootView(),
                                     static_cast<int>(platform::ui::ProgressHUD::Mode::Indeterminate));
    if (callBack)
        callBack();
    hideHUDProgress(true);
}

void VQHUDControl::hudWasHidden(platform::ui::ProgressHUD* hud)
{
    if (hud == base_hud_)
        base_hud_ = nullptr;
}

platform::ui::ProgressHUD* VQHUDControl::base_hud() const
{
    return base_hud_;
}
