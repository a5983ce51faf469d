#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

class ViewController;

// A top-level window showing one root view controller over its whole area,
// with room for overlay views above everything (a full-window slideshow, a
// prompt). Main thread only.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    ViewController* rootViewController() const;
    // Takes ownership of the controller (QObject parent); a previous root that
    // the window still owns is deleted from the event loop.
    void setRootViewController(ViewController* controller);

    // Shows the window, raises it and gives it the focus.
    void makeKeyAndVisible();
    // The window last made key, or null.
    static Window* keyWindow();
    // The window alerts and prompts go over: the active one, else the key
    // window, else any ordinary window that shows; null when none shows.
    static QWidget* presentingWindow();

    // Adds `view` (owned by the window from now on) above everything else;
    // with fillWindow it keeps the window's size. Delete the view to remove it.
    void addOverlayView(QWidget* view, bool fillWindow = false);
    void bringOverlaysToFront();

    // The controller in front: the root, or the last controller presented over
    // it.
    ViewController* frontViewController() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Overlay {
        QPointer<QWidget> view;
        bool fillWindow = false;
    };

    QPointer<ViewController> root_;
    QList<Overlay> overlays_;
};

} // namespace platform::ui
