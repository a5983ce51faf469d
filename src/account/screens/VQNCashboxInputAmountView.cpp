#include "account/screens/VQNCashboxInputAmountView.h"

#include "account/screens/SignInScreens.h"
#include "platform/prompts/Prompts.h"
#include "ui/fields/VQTextField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VQNCashboxInputAmountView::VQNCashboxInputAmountView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNCashboxInputAmountView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#VQNCashboxInputAmountView { background: white; border-radius: 8px; }"));
    setFixedSize(400, 240);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    closeButton = new QPushButton(QStringLiteral("✕"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFlat(true);
    amountTextField = new VQTextField(this);
    amountTextField->setObjectName(QStringLiteral("amountTextField"));
    amountTextField->setFixedHeight(44);
    okButton = new QPushButton(signin::text("确定"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFixedHeight(44);

    auto* top = new QHBoxLayout;
    top->addWidget(titleLabel, 1);
    top->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 24);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(amountTextField);
    layout->addStretch();
    layout->addWidget(okButton);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        if (closeBlock_)
            closeBlock_();
    });
    connect(okButton, &QPushButton::clicked, this, [this] { okAction(); });
}

VQNCashboxInputAmountView::~VQNCashboxInputAmountView() = default;

void VQNCashboxInputAmountView::initViewWithCloseBlock(CloseBlock closeBlock, OkBlock okBlock, std::int64_t type)
{
    closeBlock_ = std::move(closeBlock);
    okBlock_ = std::move(okBlock);
    if (type == 1)
        titleLabel->setText(signin::text("请输入备用金"));
}

void VQNCashboxInputAmountView::okAction()
{
    const platform::Decimal amount = platform::Decimal::fromString(amountTextField->text().trimmed());
    if (amount.isNaN()) {
        platform::Prompts::Alert alert;
        alert.message = signin::text("数量错误，请重试");
        alert.buttons = {{signin::text("OK"), platform::Prompts::ButtonStyle::Cancel}};
        platform::Prompts::shared().alert(alert, [](int) {});
        return;
    }
    if (okBlock_)
        okBlock_(amount);
}
