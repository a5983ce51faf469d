#include "ui/search/VQNSearchView.h"

#include "core/screens/InterfaceFiles.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/ControlEvents.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextField.h"
#include "ui/controls/VQButton.h"
#include "ui/fields/VQTextField.h"

#include <QPalette>
#include <QResizeEvent>

#include <utility>

namespace vqnsearchview_detail {

const bool registered = InterfaceFiles::registerView<VQNSearchView>(QStringLiteral("VQNSearchView"));

// Reports that follow each other closer than this come from a scanner.
constexpr double kScanInterval = 0.1;
// A search that goes to the cloud waits until the text has rested this long.
constexpr double kNetworkRest = 0.6;

} // namespace vqnsearchview_detail

using namespace vqnsearchview_detail;
using platform::ui::ControlEvent;

VQNSearchView::VQNSearchView(QWidget* parent)
    : QWidget(parent)
{
    resize(400, 50);
    bgView = new QWidget(this);
    setSearchViewBackgroundColor(Qt::white);
    searchImageView = new platform::ui::ImageView(this);
    searchTextField = new VQTextField(this);
    searchTextField->setFrame(false);
    // The view's own clear button stands in for the field's.
    searchTextField->setClearButtonMode(platform::ui::TextField::ClearButtonMode::Never);
    clearButton = new VQButton(this);
    clearButton->setText(QStringLiteral("×"));
    // The interface file connects the field's editing events to the view.
    searchTextField->addTarget(
        ControlEvent::EditingDidBegin, [this] { textFieldEditingDidBegin(searchTextField); }, this);
    searchTextField->addTarget(
        ControlEvent::EditingDidEnd, [this] { textFieldEditingDidEnd(searchTextField); }, this);
    searchTextField->addTarget(
        ControlEvent::EditingDidEndOnExit, [this] { textFieldDidEndOnExit(searchTextField); }, this);
}

VQNSearchView::~VQNSearchView()
{
    if (searchTextField && searchTextField->delegate() == this)
        searchTextField->setDelegate(nullptr);
}

void VQNSearchView::awakeFromNib()
{
    if (isBecomeFirstResponder)
        customBecomeFirstResponder();
    searchTextField->setDelegate(this);
    isScan = false;
    preTime = 0;
    // Autocorrection is off for every field from an interface file.
}

void VQNSearchView::initWithPlaceholder(const QString& placeholder, bool isNetwork, TextBlock editingChangedBlock,
                                        bool isBecomeFirstResponder, bool realTimeStatus)
{
    this->realTimeStatus = realTimeStatus;
    searchTextField->setPlaceholderText(placeholder);
    foundation::customAdjustsFontSizeToFitWidth(static_cast<QLineEdit*>(searchTextField.data()));
    this->isNetwork = isNetwork;
    this->editingChangedBlock = std::move(editingChangedBlock);
    platform::ui::setStyleClass(searchTextField, QStringLiteral("VQSearchTextField"));
    initBind();
    this->isBecomeFirstResponder = isBecomeFirstResponder;
    searchTextField->setText(keyword);
    if (isBecomeFirstResponder)
        customBecomeFirstResponder();
    if (!realTimeStatus)
        searchTextField->setReturnKeyType(platform::ui::TextField::ReturnKeyType::Search);
}

void VQNSearchView::initBind()
{
    platform::ui::addTarget(
        clearButton, ControlEvent::TouchUpInside, [this] { clear(); }, this);

    texts_ = platform::ValueStream<QString>::create();
    texts_->skip(3)->distinctUntilChanged()->throttle(isNetwork ? kNetworkRest : 0)->subscribe(
        [this](const QString& text) { passed(text); }, this);
    const QPointer<VQTextField> field = searchTextField;
    searchTextField->addTarget(
        ControlEvent::EditingDidBegin | ControlEvent::EditingChanged | ControlEvent::EditingDidEnd
            | ControlEvent::EditingDidEndOnExit,
        [this, field] {
            if (field)
                texts_->send(field->text());
        },
        this);
    // The stream starts with the text the field holds now.
    texts_->send(searchTextField->text());
}

void VQNSearchView::passed(const QString& text)
{
    if (!isScan) {
        const double now = static_cast<double>(platform::Clock::nowMSecsSinceEpoch()) / 1000.0;
        if (now - preTime < kScanInterval)
            isScan = true;
        preTime = now;
    }
    if (realTimeStatus && editingChangedBlock)
        editingChangedBlock(text);
}

void VQNSearchView::clear()
{
    if (!isFromMemberSearch)
        customBecomeFirstResponder();
    searchTextField->setText(QString());
    searchTextField->sendActionsForControlEvents(ControlEvent::EditingChanged);
    if (editingChangedBlock)
        editingChangedBlock(QStringLiteral(""));
}

void VQNSearchView::cannotSearchMember()
{
    searchTextField->setAttribute(Qt::WA_TransparentForMouseEvents);
    searchTextField->setFocusPolicy(Qt::NoFocus);
    customResignFirstResponder();
}

void VQNSearchView::localizationPlaceholder(const QString& text)
{
    searchTextField->setPlaceholderText(VQInternationalControl::localizedText(text));
}

void VQNSearchView::setSearchViewBackgroundColor(const QColor& color)
{
    for (QWidget* view : {static_cast<QWidget*>(bgView.data()), static_cast<QWidget*>(this)}) {
        if (!view)
            continue;
        view->setAutoFillBackground(true);
        QPalette p = view->palette();
        p.setColor(QPalette::Window, color);
        view->setPalette(p);
    }
}

void VQNSearchView::customBecomeFirstResponder()
{
    setFocus();
    if (searchTextField)
        searchTextField->becomeFirstResponder();
}

void VQNSearchView::customResignFirstResponder()
{
    clearFocus();
    if (searchTextField)
        searchTextField->resignFirstResponder();
}

void VQNSearchView::setSearchTextFieldText(const QString& text)
{
    searchTextField->setText(text);
}

void VQNSearchView::textFieldDidEndOnExit(platform::ui::TextField* field)
{
    const QPointer<VQNSearchView> guard(this);
    field->resignFirstResponder();
    if (!guard)
        return;
    const QString text = field->text();
    if (!realTimeStatus && !text.isEmpty() && editingChangedBlock)
        editingChangedBlock(text);
    if (guard && editingEndBlock)
        editingEndBlock(text);
}

void VQNSearchView::textFieldEditingDidBegin(platform::ui::TextField*)
{
    isScan = false;
}

void VQNSearchView::textFieldEditingDidEnd(platform::ui::TextField* field)
{
    field->resignFirstResponder();
}

bool VQNSearchView::textFieldShouldReturn(platform::ui::TextField*)
{
    return true;
}

void VQNSearchView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    bgView->setGeometry(rect());
    searchImageView->setGeometry(12, (h - 20) / 2, 20, 20);
    searchTextField->setGeometry(40, 0, qMax(0, w - 40 - h), h);
    clearButton->setGeometry(w - h, 0, h, h);
}
