#include "push/screens/VQNMessageRemindingView.h"

#include "foundation/text/VQInternationalControl.h"
#include "core/screens/InterfaceFiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqnmessageremindingview_detail {

const bool registered = [] {
    InterfaceFiles::registerFile(QStringLiteral("VQNMessageRemindingView"),
                                 [] { return QList<QObject*>{new VQNMessageRemindingView}; });
    return true;
}();

} // namespace vqnmessageremindingview_detail

VQNMessageRemindingView::VQNMessageRemindingView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VQNMessageRemindingView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#VQNMessageRemindingView { background: white; border: 1px solid #dddddd; border-radius: 8px; }"));
    resize(400, 150);

    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = titleLabel_->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(17);
    titleLabel_->setFont(titleFont);

    detailLabel_ = new QLabel(this);
    detailLabel_->setObjectName(QStringLiteral("detailLabel"));
    detailLabel_->setWordWrap(true);

    cancelButton_ = new QPushButton(VQInternationalControl::localizedText(QStringLiteral("取消")), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    okButton_ = new QPushButton(VQInternationalControl::localizedText(QStringLiteral("立即处理")), this);
    okButton_->setObjectName(QStringLiteral("okButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(titleLabel_);
    layout->addWidget(detailLabel_, 1);
    layout->addLayout(buttons);

    // The actions may remove and delete the view: copy them before running.
    connect(okButton_, &QPushButton::clicked, this, [this] {
        if (auto block = okBlock_)
            block();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (auto block = cancelBlock_)
            block();
    });
}

VQNMessageRemindingView::~VQNMessageRemindingView() = default;

void VQNMessageRemindingView::showTitle(const QString& title, const QString& detailTitle,
                                         std::function<void()> okBlock, std::function<void()> cancelBlock)
{
    titleLabel_->setText(title.isNull() ? VQInternationalControl::localizedText(QStringLiteral("消息提醒")) : title);
    detailLabel_->setText(detailTitle);
    okBlock_ = std::move(okBlock);
    cancelBlock_ = std::move(cancelBlock);
    okButton_->setVisible(static_cast<bool>(okBlock_));
}

QLabel* VQNMessageRemindingView::titleLabel() const
{
    return titleLabel_;
}

QLabel* VQNMessageRemindingView::detailLabel() const
{
    return detailLabel_;
}

QPushButton* VQNMessageRemindingView::okButton() const
{
    return okButton_;
}

QPushButton* VQNMessageRemindingView::cancelButton() const
{
    return cancelButton_;
}
