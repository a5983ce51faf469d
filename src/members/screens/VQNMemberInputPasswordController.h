#pragma once

#include "core/screens/VQViewController.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQMember;

namespace platform::ui {
class TextField;
}

// The member payment-password popup: a secure field, close and OK. OK hands
// the typed password on only when it equals the member's payment password;
// otherwise a short notice says why and the popup stays. The host places,
// shows and closes it. Main thread only.
class VQNMemberInputPasswordController : public VQViewController {
    Q_OBJECT
public:
    static constexpr int Width = 400;
    static constexpr int Height = 240;

    explicit VQNMemberInputPasswordController(QObject* parent = nullptr);
    ~VQNMemberInputPasswordController() override;

    // Set before the view shows.
    void initViewWithMember(std::shared_ptr<VQMember> value, std::function<void()> cancel,
                            std::function<void(const QString& password)> ok);
    // Checks the typed password; runs on the OK button.
    void ok();

    std::shared_ptr<VQMember> member;
    std::function<void()> cancelBlock;
    std::function<void(const QString& password)> okBlock;

    QPointer<QLabel> titleLabel;
    QPointer<platform::ui::TextField> passwordTextField;
    QPointer<QPushButton> closeButton;
    QPointer<QPushButton> okButton;

protected:
    void loadView() override;
};
