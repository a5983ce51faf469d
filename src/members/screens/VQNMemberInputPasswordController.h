#pragma once

#include "core/screens/VQViewController.h"

#include <functional>
#include <memory>

class VQMember;

// The member payment-password popup as far as other screens hand it work: it
// keeps the member and the completion and checks nothing. Entering and
// checking the password is left to whoever drives it (the popup itself comes
// with the member subsystem).
class VQNMemberInputPasswordController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNMemberInputPasswordController(QObject* parent = nullptr);
    ~VQNMemberInputPasswordController() override;

    std::shared_ptr<VQMember> member;
    std::function<void(bool)> completionBlock;

protected:
    void loadView() override;
};
