#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class VQNNotificationCenterModel;

// The message-centre popup in its least form until the message centre lands:
// a box under the message button that hands the chosen row, with the list's
// detail types, to the block it was set up with. Main thread only.
class VQNNotificationCenterView : public QWidget {
    Q_OBJECT
public:
    using Models = QList<std::shared_ptr<VQNNotificationCenterModel>>;
    using PushBlock = std::function<void(const Models& types, const std::shared_ptr<VQNNotificationCenterModel>& selected)>;

    explicit VQNNotificationCenterView(QWidget* parent = nullptr);
    ~VQNNotificationCenterView() override;

    virtual void awakeFromNib() {}
    void initViewWithPushNotificationCenterControllerBlock(PushBlock block);
    // A row chosen in the list.
    void didSelectModel(const Models& types, const std::shared_ptr<VQNNotificationCenterModel>& selected);

private:
    PushBlock push_;
};
