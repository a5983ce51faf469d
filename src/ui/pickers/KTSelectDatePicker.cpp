#include "ui/pickers/KTSelectDatePicker.h"

#include "platform/dispatch/Clock.h"
#include "platform/uikit/DatePicker.h"
#include "platform/uikit/ViewAnimation.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/Window.h"
#include "ui/pickers/KTSelectPickerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

// A veil that swallows taps and does nothing with them.
class Veil : public QWidget {
public:
    explicit Veil(QWidget* parent)
        : QWidget(parent)
    {
    }
    qreal alpha = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QColor veil(Qt::black);
        veil.setAlphaF(float(alpha));
        painter.fillRect(rect(), veil);
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

QWidget* hostView()
{
    platform::ui::Window* window = platform::ui::Window::keyWindow();
    if (!window)
        return nullptr;
    if (platform::ui::ViewController* root = window->rootViewController())
        return root->view();
    return window;
}

} // namespace

KTSelectDatePicker::KTSelectDatePicker(QObject* parent)
    : QObject(parent)
    , view(hostView())
{
    auto* veil = new Veil(view);
    bgButton = veil;
    veil->hide();
    pickerView = new KTSelectPickerView(view);
    pickerView->hide();
    connect(pickerView->cancleBtn, &QPushButton::clicked, this, [this] { dismissDatePicker(); });
    connect(pickerView->confirmBtn, &QPushButton::clicked, this, [this] {
        if (selectBlock)
            selectBlock(selectDate);
        dismissDatePicker();
    });
    platform::ui::DatePicker* wheel = pickerView->datePicker;
    wheel->addTarget(platform::ui::ControlEvent::ValueChanged, [this, wheel] { selectDate = wheel->date(); }, this);
    selectDate = platform::Clock::now();
    wheel->setMinimumDate(selectDate);
    wheel->setDate(selectDate);
    wheel->setDatePickerMode(platform::ui::DatePickerMode::DateAndTime);
    dismissStatus = true;
    place(0);
}

KTSelectDatePicker::~KTSelectDatePicker()
{
    removeDatePicker();
}

void KTSelectDatePicker::setDatePickerMode(int mode)
{
    if (mode >= 0 && mode <= 2)
        pickerView->datePicker->setDatePickerMode(platform::ui::DatePickerMode(mode));
}

void KTSelectDatePicker::setIsBeforeTime(bool isBeforeTime)
{
    pickerView->datePicker->setMinimumDate(isBeforeTime ? QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)
                                                        : platform::Clock::now());
}

void KTSelectDatePicker::setDatePickerWithDate(const QDateTime& date)
{
    selectDate = date;
    pickerView->datePicker->setDate(date);
}

void KTSelectDatePicker::setMinimumDate(const std::optional<QDateTime>& date)
{
    pickerView->datePicker->setMinimumDate(date);
}

void KTSelectDatePicker::setMaximumDate(const std::optional<QDateTime>& date)
{
    pickerView->datePicker->setMaximumDate(date);
}

void KTSelectDatePicker::didFinishSelectedDate(std::function<void(const QDateTime&)> block)
{
    selectBlock = std::move(block);
}

void KTSelectDatePicker::setCancelBlock(std::function<void()> block)
{
    cancelBlock = std::move(block);
}

int KTSelectDatePicker::sheetHeight() const
{
    const int H = view ? view->height() : 0;
    return std::clamp(int(H * 0.35), 200, 230);
}

qreal KTSelectDatePicker::bgAlpha() const
{
    return bgButton ? static_cast<Veil*>(bgButton.data())->alpha : 0;
}

void KTSelectDatePicker::place(double shown)
{
    shown_ = shown;
    if (!view || !pickerView || !bgButton)
        return;
    const int W = view->width();
    const int H = view->height();
    const int h = sheetHeight();
    auto* veil = static_cast<Veil*>(bgButton.data());
    veil->setGeometry(0, 0, W, H);
    veil->alpha = 0.2 * shown;
    veil->update();
    pickerView->setGeometry(0, H - int(h * shown + 0.5), W, h);
}

void KTSelectDatePicker::pushDatePicker()
{
    if (!pickerView || !bgButton)
        return;
    if (dismissStatus) {
        bgButton->show();
        pickerView->show();
        bgButton->raise();
        pickerView->raise();
        dismissStatus = false;
    }
    if (animation_)
        animation_->stop();
    const double from = shown_;
    animation_ = platform::ui::ViewAnimation::animate(this, AnimationSeconds,
                                                      [this, from](double t) { place(from + (1 - from) * t); });
}

void KTSelectDatePicker::dismissDatePicker()
{
    if (dismissStatus || !pickerView)
        return;
    if (animation_)
        animation_->stop();
    const double from = shown_;
    animation_ = platform::ui::ViewAnimation::animate(
        this, AnimationSeconds, [this, from](double t) { place(from * (1 - t)); },
        [this](bool finished) {
            if (!finished)
                return;
            if (bgButton)
                bgButton->hide();
            if (pickerView)
                pickerView->hide();
            dismissStatus = true;
            if (cancelBlock)
                cancelBlock();
        });
}

void KTSelectDatePicker::removeDatePicker()
{
    delete pickerView.data();
    delete bgButton.data();
}
