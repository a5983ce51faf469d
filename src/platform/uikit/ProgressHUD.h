#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>

class QLabel;
class QTimer;

namespace platform::ui {

class ProgressHUD;

// Told when a progress indicator has finished hiding.
class ProgressHUDDelegate {
public:
    virtual ~ProgressHUDDelegate() = default;
    virtual void hudWasHidden(ProgressHUD* hud) = 0;
};

// A progress indicator laid over a view: a dark rounded box in the middle
// with a spinner (or progress) and an optional text, covering the view so
// that it takes no input meanwhile.
//
// Make it for a view (it takes the view's size), add it to the view
// (setParent), then showAnimated(). hideAnimated() respects the minimum show
// time: a hide that comes sooner takes effect once that time has passed since
// the show. When hiding is finished (after its fade-out) the delegate hears
// hudWasHidden and wasHidden() is emitted; with removeFromSuperViewOnHide the
// indicator then deletes itself. Times follow platform::Clock, so tests move
// them forward instead of waiting. Main thread only.
class ProgressHUD : public QWidget {
    Q_OBJECT
public:
    // Display modes, with fixed numbers.
    enum class Mode {
        Indeterminate = 0,
        Determinate = 1,
        DeterminateHorizontalBar = 2,
        AnnularDeterminate = 3,
        CustomView = 4,
        Text = 5,
    };

    // Length of the animated fade-out.
    static constexpr double FadeSeconds = 0.3;

    explicit ProgressHUD(QWidget* view);
    ~ProgressHUD() override;

    Mode mode() const;
    void setMode(Mode mode);
    QString labelText() const;
    void setLabelText(const QString& text);
    // 0 to 1, for the determinate modes.
    double progress() const;
    void setProgress(double progress);
    double minShowTime() const;
    void setMinShowTime(double seconds);
    bool removeFromSuperViewOnHide() const;
    void setRemoveFromSuperViewOnHide(bool remove);

    // Not owned; clear it before it goes.
    ProgressHUDDelegate* delegate() const;
    void setDelegate(ProgressHUDDelegate* delegate);

    void showAnimated(bool animated);
    void hideAnimated(bool animated);

    // From showAnimated until hiding has finished.
    bool isShowing() const;
    // A hide was asked for and has not finished yet.
    bool isHiding() const;

    QLabel* label() const;

Q_SIGNALS:
    void wasHidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void hideNow(bool animated);
    void finishHiding();
    QRect boxRect() const;
    QRect spinnerRect() const;
    void placeLabel();

    Mode mode_ = Mode::Indeterminate;
    double progress_ = 0;
    double minShowTime_ = 0;
    bool removeOnHide_ = false;
    ProgressHUDDelegate* delegate_ = nullptr;
    QLabel* label_;
    QTimer* spin_;
    int spinStep_ = 0;
    bool showing_ = false;
    bool hiding_ = false;
    double opacity_ = 1.0;
    std::chrono::nanoseconds shownAt_{0};
};

} // namespace platform::ui
