#pragma once

#include "core/database/VQObject.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class WELTableView;

// A bordered drop-down list from which the cashier picks one object (a
// discard reason or a product unit). A tap hands the row's object to the
// caller's action; the caller closes the popup. Main thread only.
class VQNDataSelectView : public QWidget {
    Q_OBJECT
public:
    using Block = std::function<void(const std::shared_ptr<VQObject>& obj)>;

    explicit VQNDataSelectView(QWidget* parent = nullptr);
    ~VQNDataSelectView() override;

    void awakeFromNib();
    // Fills the list. A preselected reason or unit that matches an element by
    // uid starts selected, and the action runs once with that element before
    // this returns. The caller then sets the frame and adds the popup.
    void initViewWithObjs(const QList<std::shared_ptr<VQObject>>& objs, const std::shared_ptr<VQObject>& selectObj,
                          Block block);

    QPointer<WELTableView> tableView;
    QList<std::shared_ptr<VQObject>> objs;
    Block block;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
