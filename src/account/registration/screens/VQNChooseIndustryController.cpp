#include "account/registration/screens/VQNChooseIndustryController.h"

#include "account/registration/RegistrationAlerts.h"
#include "account/registration/screens/VQNChooseIndustryCell.h"
#include "core/screens/InterfaceFiles.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/NibLoading.h"
#include "ui/tables/WELTableView.h"

#include <QWidget>

namespace vqnchooseindustrycontroller_detail {

const bool registered = InterfaceFiles::registerView<VQNChooseIndustryCell>(QStringLiteral("VQNChooseIndustryCell"));

} // namespace vqnchooseindustrycontroller_detail

VQNChooseIndustryController::VQNChooseIndustryController(QObject* parent)
    : VQViewController(parent)
{
}

VQNChooseIndustryController::~VQNChooseIndustryController() = default;

void VQNChooseIndustryController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNChooseIndustryView"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setStyleSheet(QStringLiteral("#VQNChooseIndustryView { background: white; }"));
    view->resize(Width, Height);
    auto* title = new QLabel(view);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 0, Width, 60);
    titleLabel = title;
    auto* ok = new QPushButton(view);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(0, 320, Width, 60);
    okButton = ok;
    setView(view);
}

void VQNChooseIndustryController::viewDidLoad()
{
    VQViewController::viewDidLoad();
    industryVersions = VQNTradeVersionControl::getIndustryVersions();
    if (titleLabel)
        titleLabel->setText(registration::text("选择所属行业"));
    if (okButton) {
        okButton->setText(registration::text("确定"));
        QPointer<VQNChooseIndustryController> self(this);
        connect(okButton, &QPushButton::clicked, this, [self] {
            if (!self || !self->chooseIndustryBlock)
                return;
            // Copied: the host removes this list from inside the block.
            const ChooseBlock block = self->chooseIndustryBlock;
            block(self->industryVersion);
        });
    }
    setupTableView();
}

void VQNChooseIndustryController::setupTableView()
{
    auto* table = new WELTableView(platform::ui::TableView::Style::Plain, view());
    table->setGeometry(0, 60, Width, 260);
    table->setObjectName(QStringLiteral("industryTable"));
    table->setStyleSheet(QStringLiteral("background: rgb(213, 213, 213);"));
    table->initData();
    tableView = table;
    QPointer<VQNChooseIndustryController> self(this);
    table->setupDataWithCellClass(platform::ui::ViewClass<platform::ui::TableViewCell>::of<VQNChooseIndustryCell>(),
                                  QStringLiteral("VQNChooseIndustryCellID"), 50,
                                  [self](const platform::ui::IndexPath& path) {
                                      if (self)
                                          self->didSelectRowWithIndexPath(path.row());
                                  });
    QList<WELDataSource::Model> models;
    for (const VQNIndustryVersion& version : industryVersions)
        models << std::make_shared<VQNIndustryVersion>(version);
    table->addModels(models);
    table->reloadData();
    table->show();

    // An unset preset stands for retail (type 0); an unknown one for the first row.
    const std::int64_t wanted = industryVersion ? industryVersion->versionType : 0;
    int row = 0;
    for (int i = 0; i < industryVersions.size(); ++i) {
        if (industryVersions.at(i).versionType == wanted) {
            row = i;
            break;
        }
    }
    if (industryVersions.isEmpty())
        return;
    industryVersion = industryVersions.at(row);
    table->selectRowAtIndexPath(platform::ui::IndexPath::forRow(row, 0), true,
                                platform::ui::TableViewScrollPosition::Middle);
}

void VQNChooseIndustryController::didSelectRowWithIndexPath(int row)
{
    if (row >= 0 && row < industryVersions.size())
        industryVersion = industryVersions.at(row);
}
