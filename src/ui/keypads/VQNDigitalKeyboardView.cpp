#include "ui/keypads/VQNDigitalKeyboardView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextField.h"
#include "platform/uikit/TextFieldDelegate.h"
#include "ui/fields/VQNCheckBox.h"
#include "ui/keypads/KeypadTyping.h"
#include "ui/keypads/VQNDigitalKeyboardViewDelegate.h"

namespace vqndigitalkeyboardview_detail {

const bool registered = InterfaceFiles::registerView<VQNDigitalKeyboardView>(QStringLiteral("VQNDigitalKeyboardView"));

constexpr int KeyHeight = 80;
constexpr int DigitWidth = 110;
constexpr int QuickWidth = 110;
constexpr int OperationWidth = 130;

// The look of the two key styles; the keys carry the class in "styleClass".
const char* const StyleSheet = R"(
VQNDigitalKeyboardView { background: #33373d; }
QPushButton[styleClass~="VQNDigitalKeyboardNormalLightColorButton"] {
    background: #ffffff; color: #333333;
    border: none; border-right: 1px solid #d6d6d6; border-bottom: 1px solid #d6d6d6; border-radius: 0;
}
QPushButton[styleClass~="VQNDigitalKeyboardNormalLightColorButton"]:pressed { background: #dcdcdc; }
QPushButton[styleClass~="VQNDigitalKeyboardNormalDeepColorButton"] {
    background: #8a8a8a; color: #ffffff;
    border: none; border-right: 1px solid #7a7a7a; border-bottom: 1px solid #7a7a7a; border-radius: 0;
}
QPushButton[styleClass~="VQNDigitalKeyboardNormalDeepColorButton"]:pressed { background: #6f6f6f; }
QPushButton#okButton { background: #fb3e3f; border-color: #e23334; }
QPushButton#okButton:pressed { background: #d93233; }
)";

} // namespace vqndigitalkeyboardview_detail

VQNDigitalKeyboardView::VQNDigitalKeyboardView(QWidget* parent)
    : QWidget(parent)
{
    platform::assertMainThread();
    using namespace vqndigitalkeyboardview_detail;
    // What the interface file lays out: three columns in a centred panel.
    setObjectName(QStringLiteral("VQNDigitalKeyboardView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(StyleSheet));
    resize(DesignWidth, DesignHeight);

    const int panelWidth = 3 * DigitWidth + QuickWidth + OperationWidth;
    contentView_ = new QWidget(this);
    contentView_->setObjectName(QStringLiteral("contentView"));
    contentView_->setGeometry((DesignWidth - panelWidth) / 2, DesignHeight - ContentHeight, panelWidth, ContentHeight);

    smallQuantityView_ = new QWidget(contentView_);
    smallQuantityView_->setObjectName(QStringLiteral("smallQuantityView"));
    smallQuantityView_->setGeometry(0, 0, 3 * DigitWidth, ContentHeight);
    const QStringList titles = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                QStringLiteral("00"), QStringLiteral("0"), QStringLiteral(".")};
    const QStringList names = {QStringLiteral("d1Button"),  QStringLiteral("d2Button"), QStringLiteral("d3Button"),
                               QStringLiteral("d4Button"),  QStringLiteral("d5Button"), QStringLiteral("d6Button"),
                               QStringLiteral("d7Button"),  QStringLiteral("d8Button"), QStringLiteral("d9Button"),
                               QStringLiteral("d00Button"), QStringLiteral("d0Button"), QStringLiteral("dDotButton")};
    QList<QPushButton*> digits;
    for (int i = 0; i < titles.size(); ++i) {
        const QRect frame((i % 3) * DigitWidth, (i / 3) * KeyHeight, DigitWidth, KeyHeight);
        digits.append(makeKey(smallQuantityView_, names[i], titles[i], frame));
    }
    d1Button_ = digits[0];
    d2Button_ = digits[1];
    d3Button_ = digits[2];
    d4Button_ = digits[3];
    d5Button_ = digits[4];
    d6Button_ = digits[5];
    d7Button_ = digits[6];
    d8Button_ = digits[7];
    d9Button_ = digits[8];
    d00Button_ = digits[9];
    d0Button_ = digits[10];
    dDotButton_ = digits[11];
    lightColorButtons_ = digits;

    largeQuantityView_ = new QWidget(contentView_);
    largeQuantityView_->setObjectName(QStringLiteral("largeQuantityView"));
    largeQuantityView_->setGeometry(3 * DigitWidth, 0, QuickWidth, ContentHeight);
    d50Button_ = makeKey(largeQuantityView_, QStringLiteral("d50Button"), QStringLiteral("50"),
                         QRect(0, 0, QuickWidth, KeyHeight));
    d100Button_ = makeKey(largeQuantityView_, QStringLiteral("d100Button"), QStringLiteral("100"),
                          QRect(0, KeyHeight, QuickWidth, KeyHeight));
    d200Button_ = makeKey(largeQuantityView_, QStringLiteral("d200Button"), QStringLiteral("200"),
                          QRect(0, 2 * KeyHeight, QuickWidth, KeyHeight));
    remarksButton_ = makeKey(largeQuantityView_, QStringLiteral("remarksButton"), QStringLiteral("备注"),
                             QRect(0, 3 * KeyHeight, QuickWidth, KeyHeight));

    operationView_ = new QWidget(contentView_);
    operationView_->setObjectName(QStringLiteral("operationView"));
    operationView_->setGeometry(3 * DigitWidth + QuickWidth, 0, OperationWidth, ContentHeight);
    delButton_ = makeKey(operationView_, QStringLiteral("delButton"), QStringLiteral("⌫"),
                         QRect(0, 0, OperationWidth, KeyHeight));
    okButton_ = makeKey(operationView_, QStringLiteral("okButton"), QStringLiteral("确定"),
                        QRect(0, KeyHeight, OperationWidth, ContentHeight - KeyHeight));

    deepColorButtons_ = {d50Button_, d100Button_, d200Button_, remarksButton_, delButton_, okButton_};
}

VQNDigitalKeyboardView::~VQNDigitalKeyboardView() = default;

QPushButton* VQNDigitalKeyboardView::makeKey(QWidget* column, const QString& name, const QString& title,
                                             const QRect& frame)
{
    auto* key = new QPushButton(title, column);
    key->setObjectName(name);
    key->setGeometry(frame);
    key->setFocusPolicy(Qt::NoFocus);
    QFont font = key->font();
    font.setPixelSize(30);
    key->setFont(font);
    return key;
}

void VQNDigitalKeyboardView::awakeFromNib()
{
    platform::assertMainThread();
    localizationString();
    initBind();
    buttonSizeToFit();
    contentSubviews_.reserve(3);
    contentSubviews_ = {smallQuantityView_, largeQuantityView_, operationView_};
}

void VQNDigitalKeyboardView::localizationString()
{
    remarksButton_->setText(VQInternationalControl::localizedText(QStringLiteral("备注")));
    okButton_->setText(VQInternationalControl::localizedText(QStringLiteral("确定")));
}

void VQNDigitalKeyboardView::initBind()
{
    for (QPushButton* key : std::as_const(lightColorButtons_)) {
        platform::ui::setStyleClass(key, QStringLiteral("VQNDigitalKeyboardNormalLightColorButton"));
        connect(key, &QPushButton::clicked, this, [this, key] { tapLetter(key); });
    }
    for (QPushButton* key : std::as_const(deepColorButtons_))
        platform::ui::setStyleClass(key, QStringLiteral("VQNDigitalKeyboardNormalDeepColorButton"));
    for (QPushButton* key : {d50Button_.data(), d100Button_.data(), d200Button_.data()})
        connect(key, &QPushButton::clicked, this, [this, key] { tapLetter(key); });
    connect(delButton_, &QPushButton::clicked, this, [this] { delLetter(delButton_); });

    connect(remarksButton_, &QPushButton::clicked, this, [this] {
        platform::DispatchQueue::main()->after(RemarksDelay, [guard = QPointer<VQNDigitalKeyboardView>(this)] {
            if (guard && guard->delegate_)
                guard->delegate_->remarksOnDigitalKeyboardView();
        });
    });
    okDelay_.setListenningTime(OkDelay);
    okDelay_.setTimeToPop([this] {
        if (delegate_)
            delegate_->okOnDigitalKeyboardView();
    });
    connect(okButton_, &QPushButton::clicked, this, [this] { okDelay_.push(); });
}

void VQNDigitalKeyboardView::buttonSizeToFit()
{
    for (QPushButton* key : std::as_const(lightColorButtons_))
        foundation::customAdjustsFontSizeToFitWidth(key);
    for (QPushButton* key : std::as_const(deepColorButtons_))
        foundation::customAdjustsFontSizeToFitWidth(key);
}

void VQNDigitalKeyboardView::customConstraints() {}

platform::ui::TextField* VQNDigitalKeyboardView::textField() const
{
    platform::assertMainThread();
    return textField_;
}

void VQNDigitalKeyboardView::setTextField(platform::ui::TextField* textField)
{
    platform::assertMainThread();
    textField_ = textField;
}

VQNDigitalKeyboardViewDelegate* VQNDigitalKeyboardView::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void VQNDigitalKeyboardView::setDelegate(VQNDigitalKeyboardViewDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
}

void VQNDigitalKeyboardView::configCheckBoxWithDefaultOn(bool on)
{
    platform::assertMainThread();
    if (checkBox_)
        return;
    checkBox_ = VQViewManager::loadViewOfClass<VQNCheckBox>();
    if (!checkBox_)
        return;
    checkBox_->setParent(this);
    // The keypad keeps no state of its own: the delegate decides what it means.
    checkBox_->initCheckBoxWithFrame(QRect(883, 260, 120, 50),
                                     VQInternationalControl::localizedText(QStringLiteral("打印小票")),
                                     QColor(Qt::white), QColor(Qt::transparent), QColor(Qt::transparent), on,
                                     [guard = QPointer<VQNDigitalKeyboardView>(this)](bool isOn) {
                                         if (guard && guard->delegate_)
                                             guard->delegate_->didTapCheckBoxKeyboardView(isOn);
                                     });
    checkBox_->show();
    layoutSubviews();
}

void VQNDigitalKeyboardView::setCheckBoxOn(bool on)
{
    platform::assertMainThread();
    if (checkBox_)
        checkBox_->setCheckBoxOn(on);
}

void VQNDigitalKeyboardView::hideLargeQuantityView()
{
    platform::assertMainThread();
    const QRect quick = largeQuantityView_->geometry();
    largeQuantityView_->hide();
    QRect operation = operationView_->geometry();
    operation.moveLeft(quick.x());
    operationView_->setGeometry(operation);
    QRect content = contentView_->geometry();
    content.setWidth(content.width() - quick.width());
    content.moveLeft((width() - content.width()) / 2);
    contentView_->setGeometry(content);
}

void VQNDigitalKeyboardView::tapLetter(QAbstractButton* button)
{
    platform::assertMainThread();
    ui::typeKeyIntoField(textField_, button);
}

void VQNDigitalKeyboardView::delLetter(QAbstractButton*)
{
    platform::assertMainThread();
    ui::deleteLastCharacterOfField(textField_);
}

void VQNDigitalKeyboardView::changeTextFieldCharactersInRange(int start, int length, const QString& replacement)
{
    platform::assertMainThread();
    ui::changeCharactersOfField(textField_, start, length, replacement);
}

bool VQNDigitalKeyboardView::textFieldShouldClear(platform::ui::TextField*)
{
    platform::assertMainThread();
    return true;
}

void VQNDigitalKeyboardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void VQNDigitalKeyboardView::layoutSubviews()
{
    if (!contentView_)
        return;
    const int contentWidth = contentView_->width();
    contentView_->setGeometry((width() - contentWidth) / 2, height() - ContentHeight, contentWidth, ContentHeight);
    if (checkBox_) {
        const int left = contentView_->geometry().right() + 1 + 20;
        checkBox_->setGeometry(left, height() - 30 - 50, width() - left, 50);
    }
}

QWidget* VQNDigitalKeyboardView::smallQuantityView() const { return smallQuantityView_; }
QWidget* VQNDigitalKeyboardView::contentView() const { return contentView_; }
QPushButton* VQNDigitalKeyboardView::d1Button() const { return d1Button_; }
QPushButton* VQNDigitalKeyboardView::d2Button() const { return d2Button_; }
QPushButton* VQNDigitalKeyboardView::d3Button() const { return d3Button_; }
QPushButton* VQNDigitalKeyboardView::d4Button() const { return d4Button_; }
QPushButton* VQNDigitalKeyboardView::d5Button() const { return d5Button_; }
QPushButton* VQNDigitalKeyboardView::d6Button() const { return d6Button_; }
QPushButton* VQNDigitalKeyboardView::d7Button() const { return d7Button_; }
QPushButton* VQNDigitalKeyboardView::d8Button() const { return d8Button_; }
QPushButton* VQNDigitalKeyboardView::d9Button() const { return d9Button_; }
QPushButton* VQNDigitalKeyboardView::d00Button() const { return d00Button_; }
QPushButton* VQNDigitalKeyboardView::d0Button() const { return d0Button_; }
QPushButton* VQNDigitalKeyboardView::dDotButton() const { return dDotButton_; }
QWidget* VQNDigitalKeyboardView::largeQuantityView() const { return largeQuantityView_; }
QPushButton* VQNDigitalKeyboardView::d50Button() const { return d50Button_; }
QPushButton* VQNDigitalKeyboardView::d100Button() const { return d100Button_; }
QPushButton* VQNDigitalKeyboardView::d200Button() const { return d200Button_; }
QPushButton* VQNDigitalKeyboardView::remarksButton() const { return remarksButton_; }
QWidget* VQNDigitalKeyboardView::operationView() const { return operationView_; }
QPushButton* VQNDigitalKeyboardView::delButton() const { return delButton_; }
QPushButton* VQNDigitalKeyboardView::okButton() const { return okButton_; }
QList<QPushButton*> VQNDigitalKeyboardView::lightColorButtons() const { return lightColorButtons_; }
QList<QPushButton*> VQNDigitalKeyboardView::deepColorButtons() const { return deepColorButtons_; }
VQNCheckBox* VQNDigitalKeyboardView::checkBox() const { return checkBox_; }
QList<QWidget*> VQNDigitalKeyboardView::contentSubviews() const { return contentSubviews_; }
