#pragma once

#include "core/screens/VQViewController.h"
#include "platform/decimal/Decimal.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class VQMember;

// The points-to-money popup as far as the pay screen hands it work: it keeps
// the member, the amounts and the three callbacks, and offers its close and
// cancel buttons. Choosing points and working out their money comes with the
// member points screens; until then nothing here calls okBlock. Main thread only.
class VQNMemberPointExchangeMoneyController : public VQViewController {
    Q_OBJECT
public:
    static constexpr int Width = 500;
    static constexpr int Height = 360;

    explicit VQNMemberPointExchangeMoneyController(QObject* parent = nullptr);
    ~VQNMemberPointExchangeMoneyController() override;

    std::shared_ptr<VQMember> member;
    platform::Decimal orderTotalAmount;
    platform::Decimal pointExchangeAmount;
    platform::Decimal amountToExchange;

    // Close button: the earlier choice stays.
    std::function<void()> cancelBlock;
    // Cancel button: points are no longer used.
    std::function<void()> cancelUsePointExchangeMoneyBlock;
    // The points and the money chosen.
    std::function<void(const platform::Decimal& point, const platform::Decimal& amount)> okBlock;

    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> closeButton;
    QPointer<QPushButton> cancelButton;

protected:
    void loadView() override;
};
