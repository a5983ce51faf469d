#pragma once

#include "platform/uikit/AlertView.h"

#include <any>

// A classic alert that carries one object of its caller (a printer that
// dropped, say) for its button handler to read back.
class VQAlertView_N : public platform::ui::AlertView {
    Q_OBJECT
public:
    using platform::ui::AlertView::AlertView;
    ~VQAlertView_N() override;

    std::any userData() const;
    void setUserData(std::any data);

private:
    std::any userData_;
};
