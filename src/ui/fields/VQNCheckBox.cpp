#include "ui/fields/VQNCheckBox.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"
#include "platform/uikit/Control.h"
#include "platform/uikit/StyleClass.h"

#include <QLabel>

namespace vqncheckbox_detail {

const bool registered = InterfaceFiles::registerView<VQNCheckBox>(QStringLiteral("VQNCheckBox"));

} // namespace vqncheckbox_detail

VQNCheckBox::VQNCheckBox(QWidget* parent)
    : VQView(parent)
{
    setObjectName(QStringLiteral("VQNCheckBox"));
    setAttribute(Qt::WA_StyledBackground);
    resize(120, 50);

    auto* box = new platform::ui::CheckBox(this);
    box->setObjectName(QStringLiteral("checkBox"));
    box->setBoxType(platform::ui::CheckBox::BoxType::Square);
    box->setDelegate(this);
    checkBox_ = box;

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("checkBoxTitleLabel"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platform::ui::setStyleClass(title, QStringLiteral("VQNCheckBoxTitle"));
    checkBoxTitleLabel_ = title;

    // Last, so that it lies above the box and the title and takes every tap.
    auto* control = new platform::ui::Control(this);
    control->setObjectName(QStringLiteral("checkBoxControl"));
    checkBoxControl_ = control;

    layoutCustomUI();
}

VQNCheckBox::~VQNCheckBox()
{
    if (checkBox_)
        checkBox_->setDelegate(nullptr);
}

void VQNCheckBox::awakeFromNib()
{
    if (checkBoxTitleLabel_)
        foundation::customAdjustsFontSizeToFitWidth(checkBoxTitleLabel_.data());
}

void VQNCheckBox::initCheckBoxWithFrame(const QRect& frame, const QString& title, const QColor& titleColor,
                                        const QColor& backgroundColor, const QColor& borderColor, bool defaultOn,
                                        DidTapCheckBoxBlock didTapCheckBoxBlock)
{
    setCheckBoxFrame(frame);
    setCheckBoxTitle(title);
    setCheckBoxTitleColor(titleColor);
    setCheckBoxBackgroundColor(backgroundColor);
    setCheckBoxBorderColor(borderColor);
    setDefaultOn(defaultOn);
    setDidTapCheckBoxBlock(std::move(didTapCheckBoxBlock));
    initData();
    initBind();
}

void VQNCheckBox::setCheckBoxOn(bool on)
{
    if (checkBox_)
        checkBox_->setOn(on, false);
}

void VQNCheckBox::didTapCheckBox(platform::ui::CheckBox* checkBox)
{
    if (didTapCheckBoxBlock_ && checkBox)
        didTapCheckBoxBlock_(checkBox->on());
}

platform::ui::Control* VQNCheckBox::checkBoxControl() const
{
    return checkBoxControl_;
}

platform::ui::CheckBox* VQNCheckBox::checkBox() const
{
    return checkBox_;
}

QLabel* VQNCheckBox::checkBoxTitleLabel() const
{
    return checkBoxTitleLabel_;
}

QRect VQNCheckBox::checkBoxFrame() const
{
    return checkBoxFrame_;
}

void VQNCheckBox::setCheckBoxFrame(const QRect& frame)
{
    checkBoxFrame_ = frame;
}

QString VQNCheckBox::checkBoxTitle() const
{
    return checkBoxTitle_;
}

void VQNCheckBox::setCheckBoxTitle(const QString& title)
{
    checkBoxTitle_ = title;
}

QColor VQNCheckBox::checkBoxTitleColor() const
{
    return checkBoxTitleColor_;
}

void VQNCheckBox::setCheckBoxTitleColor(const QColor& color)
{
    checkBoxTitleColor_ = color;
}

QColor VQNCheckBox::checkBoxBackgroundColor() const
{
    return checkBoxBackgroundColor_;
}

void VQNCheckBox::setCheckBoxBackgroundColor(const QColor& color)
{
    checkBoxBackgroundColor_ = color;
}

QColor VQNCheckBox::checkBoxBorderColor() const
{
    return checkBoxBorderColor_;
}

void VQNCheckBox::setCheckBoxBorderColor(const QColor& color)
{
    checkBoxBorderColor_ = color;
}

bool VQNCheckBox::defaultOn() const
{
    return defaultOn_;
}

void VQNCheckBox::setDefaultOn(bool on)
{
    defaultOn_ = on;
}

VQNCheckBox::DidTapCheckBoxBlock VQNCheckBox::didTapCheckBoxBlock() const
{
    return didTapCheckBoxBlock_;
}

void VQNCheckBox::setDidTapCheckBoxBlock(DidTapCheckBoxBlock block)
{
    didTapCheckBoxBlock_ = std::move(block);
}

void VQNCheckBox::resizeEvent(QResizeEvent* event)
{
    VQView::resizeEvent(event);
    layoutCustomUI();
}

void VQNCheckBox::initData()
{
    if (checkBoxTitleLabel_)
        checkBoxTitleLabel_->setText(checkBoxTitle_);
    QPalette background = palette();
    background.setColor(QPalette::Window, checkBoxBackgroundColor_);
    setPalette(background);
    setAutoFillBackground(true);
    foundation::modifyBorderWithColor(this, checkBoxBorderColor_, 1, 1);
    if (checkBox_)
        checkBox_->setOn(defaultOn_, false);
    configCheckBox();
    setGeometry(checkBoxFrame_);
    if (checkBoxTitleLabel_) {
        QPalette title = checkBoxTitleLabel_->palette();
        title.setColor(QPalette::WindowText, checkBoxTitleColor_);
        checkBoxTitleLabel_->setPalette(title);
    }
}

void VQNCheckBox::initBind()
{
    if (!checkBoxControl_ || tapAction_)
        return;
    QPointer<VQNCheckBox> weakSelf(this);
    tapAction_ = checkBoxControl_->addTarget(
        platform::ui::ControlEvent::TouchUpInside,
        [weakSelf] {
            if (!weakSelf || !weakSelf->checkBox_)
                return;
            const bool on = !weakSelf->checkBox_->on();
            weakSelf->checkBox_->setOn(on, true);
            if (weakSelf->didTapCheckBoxBlock_)
                weakSelf->didTapCheckBoxBlock_(on);
        },
        this);
}

void VQNCheckBox::configCheckBox()
{
    if (!checkBox_)
        return;
    checkBox_->setOnAnimationType(platform::ui::CheckBox::AnimationType::Bounce);
    checkBox_->setOffAnimationType(platform::ui::CheckBox::AnimationType::Bounce);
}

void VQNCheckBox::layoutCustomUI()
{
    if (checkBoxControl_)
        checkBoxControl_->setGeometry(rect());
    if (checkBox_)
        checkBox_->setGeometry(10, (height() - 24) / 2, 24, 24);
    if (checkBoxTitleLabel_) {
        const int left = 10 + 24 + 7;
        checkBoxTitleLabel_->setGeometry(left, 0, std::max(0, width() - left), height());
    }
}
