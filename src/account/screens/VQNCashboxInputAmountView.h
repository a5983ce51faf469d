#pragma once

#include "platform/decimal/Decimal.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class VQTextField;

// The cash-box amount popup: a title, the amount field, a close and an ok
// button. Type 1 asks for the float amount ("请输入备用金"). The ok button
// reads the text as a decimal: not a number shows "数量错误，请重试" and the
// popup stays; otherwise the ok block gets the amount. It never removes itself.
class VQNCashboxInputAmountView : public QWidget {
    Q_OBJECT
public:
    using CloseBlock = std::function<void()>;
    using OkBlock = std::function<void(const platform::Decimal& amount)>;

    explicit VQNCashboxInputAmountView(QWidget* parent = nullptr);
    ~VQNCashboxInputAmountView() override;

    void initViewWithCloseBlock(CloseBlock closeBlock, OkBlock okBlock, std::int64_t type);

    QPointer<QLabel> titleLabel;
    QPointer<VQTextField> amountTextField;
    QPointer<QPushButton> closeButton;
    QPointer<QPushButton> okButton;

private:
    void okAction();

    CloseBlock closeBlock_;
    OkBlock okBlock_;
};
