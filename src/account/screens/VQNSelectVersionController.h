#pragma once

#include "account/VQNTradeVersionControl.h"
#include "core/screens/VQViewController.h"

#include <QList>
#include <QPointer>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class VQNCollectionView;

// The edition choice: one tile per edition offered; a tap stores the edition
// and goes on to the cashier login, or straight to the main screen of the
// edition's display type when a cashier signed in with the store.
class VQNSelectVersionController : public VQViewController {
    Q_OBJECT
public:
    explicit VQNSelectVersionController(QObject* parent = nullptr);
    ~VQNSelectVersionController() override;

    // Given by the store login: true after a manual login there.
    bool isSkipCashierLoginUI = false;

    // The tiles, read once.
    const QList<VQNSelectVersionModel>& selectVersionModels();

    void selectWithVersionType(std::int64_t versionType);
    void pushCashierLoginController();
    void pushMainController();

    QPointer<QLabel> titleLabel;
    QPointer<VQNCollectionView> versionCollectionView;
    QPointer<QPushButton> industryVersionButton;
    QPointer<QPushButton> versionButton;
    QList<QPointer<QPushButton>> buttons;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initUI();
    void initData();
    void initBoard();
    void buttonSizeToFit();
    void initSelectVersionView();
    void place();

    std::optional<QList<VQNSelectVersionModel>> selectVersionModels_;
};
