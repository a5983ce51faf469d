#pragma once

#include "account/VQNTradeVersionControl.h"
#include "core/screens/VQViewController.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>

class WELTableView;

// The small popup list of store industries. The host presets the current
// choice, shows the view and removes it after OK; exactly one row is
// selected from the moment the table is built.
class VQNChooseIndustryController : public VQViewController {
    Q_OBJECT
public:
    using ChooseBlock = std::function<void(const std::optional<VQNIndustryVersion>& version)>;

    static constexpr int Width = 500;
    static constexpr int Height = 380;

    explicit VQNChooseIndustryController(QObject* parent = nullptr);
    ~VQNChooseIndustryController() override;

    // Set by the host before the view loads; changed by row taps.
    std::optional<VQNIndustryVersion> industryVersion;
    ChooseBlock chooseIndustryBlock;
    QList<VQNIndustryVersion> industryVersions;

    QPointer<QLabel> titleLabel;
    QPointer<QPushButton> okButton;
    QPointer<WELTableView> tableView;

    void didSelectRowWithIndexPath(int row);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void setupTableView();
};
