#include "ui/tables/VQLoadingView.h"

#include "core/screens/InterfaceFiles.h"

#include <QPainter>
#include <QPen>
#include <QTimer>

namespace vqloadingview_detail {

// A ring with a gap that turns while the timer runs.
class Spinner : public QWidget {
public:
    explicit Spinner(QWidget* parent)
        : QWidget(parent)
    {
        resize(20, 20);
    }
    int angle = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x99, 0x99, 0x99), 2));
        p.drawArc(rect().adjusted(2, 2, -2, -2), angle * 16, 270 * 16);
    }
};

const bool registered = InterfaceFiles::registerView<VQLoadingView>(QStringLiteral("VQLoadingView"));

} // namespace vqloadingview_detail

VQLoadingView::VQLoadingView(QWidget* parent)
    : QWidget(parent)
    , spin_(new QTimer(this))
{
    resize(320, 44);
    auto* spinner = new vqloadingview_detail::Spinner(this);
    activityIndicator = spinner;
    spin_->setInterval(50);
    connect(spin_, &QTimer::timeout, spinner, [spinner] {
        spinner->angle = (spinner->angle + 30) % 360;
        spinner->update();
    });
}

VQLoadingView::~VQLoadingView() = default;

void VQLoadingView::awakeFromNib()
{
    spin_->start();
}

void VQLoadingView::prepareForReuse()
{
    spin_->start();
}

bool VQLoadingView::isAnimating() const
{
    return spin_->isActive();
}

void VQLoadingView::resizeEvent(QResizeEvent*)
{
    if (activityIndicator)
        activityIndicator->move((width() - activityIndicator->width()) / 2, (height() - activityIndicator->height()) / 2);
}
