#pragma once

#include "platform/uikit/InterfaceOrientation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>

class QAbstractAnimation;
class QWidget;

namespace platform::ui {

class NavigationController;

// One screen: a view loaded when first needed, and the hooks its containers
// call as it comes and goes. Main thread only.
//
// Ownership:
// - A controller owns its view: deleting the controller deletes the view, and
//   setView(nullptr) deletes it so that the next view() loads a new one.
// - A container owns its child controllers as their QObject parent (a
//   navigation controller owns the controllers on its stack).
// - A presenting controller owns the controller it presents; once the
//   dismissal has finished it deletes it, unless someone gave it another
//   QObject parent in the meantime.
class ViewController : public QObject {
    Q_OBJECT
public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    // Length of the slide of pushes, pops and presentations.
    static constexpr int TransitionDurationMs = 250;

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The view, loaded (loadView, then viewDidLoad) when first asked for.
    QWidget* view();
    QWidget* viewIfLoaded() const;
    bool isViewLoaded() const;
    void loadViewIfNeeded();
    // Takes ownership of `view`; the previous view is deleted. nullptr releases
    // the view: it is loaded again when next needed.
    void setView(QWidget* view);

    QString title() const;
    void setTitle(const QString& title);

    ViewController* parentViewController() const;
    QList<ViewController*> childViewControllers() const;
    // Adopts `child` (QObject parent and controller parent); a child of another
    // container is taken from it first.
    void addChildViewController(ViewController* child);
    // Leaves the parent's list of children; the QObject parent stays, so the
    // container decides when the controller goes.
    void removeFromParentViewController();
    // The nearest navigation controller this screen sits in, or null.
    NavigationController* navigationController() const;

    // Whether the view is loaded and shown as part of a window's view tree
    // (the window itself may be hidden or minimised).
    bool isViewInWindow() const;

    // Shows `controller` over the whole window this controller's view is in,
    // sliding up from the bottom when animated. Ignored while this controller
    // already presents one, or when its view is not loaded. `completion` runs
    // once the presented screen is in place.
    void presentViewController(ViewController* controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this controller presents or, on a presented controller
    // without a presentation of its own, the controller itself.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const;
    ViewController* presentingViewController() const;

    virtual bool shouldAutorotate() const;
    virtual unsigned supportedInterfaceOrientations() const;
    // By default the first orientation the controller supports.
    virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const;

    // The window changes size; by default passed on to the children and to the
    // presented controller.
    virtual void viewWillTransitionToSize(const QSize& size);
    // The default does nothing: desktops rarely run short of memory; screens
    // that hold big caches release them here.
    virtual void didReceiveMemoryWarning();

    // Containers call these around a change of visibility; each runs the
    // matching will/did hook once per change and passes it on to the children
    // returned by childViewControllersForAppearance().
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    Appearance appearance() const;

Q_SIGNALS:
    void titleChanged(const QString& title);

protected:
    // Makes the view; the default is an empty widget.
    virtual void loadView();
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);
    // The children whose appearance follows this controller's; all of them by
    // default.
    virtual QList<ViewController*> childViewControllersForAppearance() const;
    // Deletes `controller` from the event loop if it is then still owned by
    // this controller without being its child or presented by it.
    void releaseWhenOrphaned(ViewController* controller);

private:
    static ViewController* fullScreenAncestor(ViewController* controller);
    void finishPresentationNow();

    QPointer<QWidget> view_;
    QString title_;
    QPointer<ViewController> parent_;
    QList<ViewController*> children_;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    QPointer<QAbstractAnimation> presentationAnimation_;
    // Whether the controller behind the presented one took part in appearance.
    bool presentationCoversVisible_ = false;
    bool dismissing_ = false;
    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceAnimated_ = false;
    QList<QPointer<ViewController>> appearanceForwarded_;
};

} // namespace platform::ui
