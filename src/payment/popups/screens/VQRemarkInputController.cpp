#include "payment/popups/screens/VQRemarkInputController.h"

#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextField.h"
#include "sale/order/VQTicketTagControl.h"
#include "sale/order/VQUserTicketTag.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizeF>
#include <QWidget>

#include <algorithm>

namespace vqremarkinputcontroller_detail {

const char* const StyleSheet = R"(
#VQRemarkInputController { background: #ffffff; border-radius: 8px; }
#titleLabel { color: #333333; font-size: 22px; font-weight: bold; }
#markTitleLabel, #remarksTitleLabel { color: #666666; font-size: 18px; }
#lineView { background: #cccccc; }
#closeButton { border: none; background: transparent; color: #999999; font-size: 28px; min-height: 0; padding: 0; }
#okButton { background: #fb3e3f; border: none; border-radius: 4px; color: #ffffff; font-size: 20px; }
#okButton:pressed { background: #d93233; }
QLineEdit, QPlainTextEdit { font-size: 18px; }
*[styleClass~="VQProductAttributeNormalButton"] { background: #ffffff; color: #333333; border: 1px solid #cccccc; border-radius: 4px; }
*[styleClass~="VQProductAttributeSelectedButton"] { background: #fff0f0; color: #fb3e3f; border: 2px solid #fb3e3f; border-radius: 4px; }
)";

QString loc(const char* text)
{
    return VQInternationalControl::localizedText(QString::fromUtf8(text));
}

QWidget* section(QWidget* parent, const char* name, int y, int height)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(0, y, VQRemarkInputController::DesignWidth, height);
    return view;
}

// Shrinks the title's font until it fits the button's width.
void fitTitle(QPushButton* button)
{
    QFont font = button->font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(18);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(button->text()) > button->width() - 8)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

} // namespace vqremarkinputcontroller_detail

namespace remarkinput = vqremarkinputcontroller_detail;

VQRemarkInputController::VQRemarkInputController(QObject* parent)
    : platform::ui::ViewController(parent)
{
    platform::assertMainThread();
}

VQRemarkInputController::~VQRemarkInputController() = default;

void VQRemarkInputController::loadView()
{
    using remarkinput::section;
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("VQRemarkInputController"));
    root->setAttribute(Qt::WA_StyledBackground);
    root->setStyleSheet(QLatin1String(remarkinput::StyleSheet));
    root->resize(DesignWidth, DesignHeight);
    const int inner = DesignWidth - 80;

    topView = section(root, "topView", 0, TopHeight);
    titleLabel = new QLabel(topView);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setGeometry(60, 12, DesignWidth - 120, 40);
    closeButton = new QPushButton(QStringLiteral("×"), topView);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(DesignWidth - 56, 10, 44, 44);
    closeButton->setFocusPolicy(Qt::NoFocus);

    int y = TopHeight;
    markView = section(root, "markView", y, MarkHeight);
    markTitleLabel = new QLabel(markView);
    markTitleLabel->setObjectName(QStringLiteral("markTitleLabel"));
    markTitleLabel->setGeometry(40, 4, inner, 28);
    markTextField = new platform::ui::TextField(markView);
    markTextField->setObjectName(QStringLiteral("markTextField"));
    markTextField->setGeometry(40, 36, inner, 44);
    y += MarkHeight;

    lineView = section(root, "lineView", y, LineHeight);
    lineView->setAttribute(Qt::WA_StyledBackground);
    y += LineHeight;

    remarksView = section(root, "remarksView", y, RemarksHeight);
    remarksTitleLabel = new QLabel(remarksView);
    remarksTitleLabel->setObjectName(QStringLiteral("remarksTitleLabel"));
    remarksTitleLabel->setGeometry(40, 8, inner, 28);
    remarksTextView = new QPlainTextEdit(remarksView);
    remarksTextView->setObjectName(QStringLiteral("remarksTextView"));
    remarksTextView->setGeometry(40, 40, inner, RemarksHeight - 50);
    y += RemarksHeight;

    scrollView = new platform::ui::ScrollView(root);
    scrollView->setObjectName(QStringLiteral("scrollView"));
    scrollView->setGeometry(0, y, DesignWidth, TagAreaHeight);
    y += TagAreaHeight;

    bottomView = section(root, "bottomView", y, BottomHeight);
    okButton = new QPushButton(bottomView);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(40, 12, inner, 56);
    okButton->setFocusPolicy(Qt::NoFocus);

    setView(root);
}

void VQRemarkInputController::viewDidLoad()
{
    platform::ui::ViewController::viewDidLoad();
    localizationString();
    initBind();
    initUserTicketTagData();
    initUI();
    initData();
    if (hasShowTagSelectView)
        refreshUserTicketTagUI();
}

void VQRemarkInputController::localizationString()
{
    const char* title = "";
    if (inputMakrRemarksType == MarkAndRemarks)
        title = "输入牌号和备注";
    else if (inputMakrRemarksType == MarkOnly)
        title = "输入牌号";
    else if (inputMakrRemarksType == RemarksOnly)
        title = "输入备注";
    titleLabel->setText(*title ? remarkinput::loc(title) : QString());
    markTitleLabel->setText(remarkinput::loc("您的牌号"));
    remarksTitleLabel->setText(remarkinput::loc("输入备注"));
    okButton->setText(remarkinput::loc("确定"));
}

void VQRemarkInputController::initBind()
{
    // Copies: the host removes the popup inside its callback.
    connect(closeButton, &QPushButton::clicked, this, [this] {
        if (CancelBlock block = cancelBlock)
            block();
    });
    connect(okButton, &QPushButton::clicked, this, [this] {
        if (isMeetRequired())
            ok();
    });
}

void VQRemarkInputController::initUI()
{
    if (inputMakrRemarksType != MarkOnly && inputMakrRemarksType != RemarksOnly)
        return;
    QWidget* root = view();
    QWidget* shown = inputMakrRemarksType == MarkOnly ? markView.data() : remarksView.data();
    QWidget* hidden = inputMakrRemarksType == MarkOnly ? remarksView.data() : markView.data();
    const int w = root->width();
    const int t = topView->height();
    const int s = shown->height();
    int given = hidden->height() + lineView->height();

    hidden->hide();
    lineView->hide();
    shown->move((w - shown->width()) / 2, t);
    int a = 0;
    if (hasShowTagSelectView) {
        a = scrollView->height();
        scrollView->move((w - scrollView->width()) / 2, t + s);
    } else {
        scrollView->hide();
        given += scrollView->height();
    }
    bottomView->move((w - bottomView->width()) / 2, t + s + a);
    root->setGeometry(root->x(), root->y(), w, root->height() - given);
}

void VQRemarkInputController::initData()
{
    markTextField->setText(mark);
    remarksTextView->setPlainText(remarks);
    remarksTextView->moveCursor(QTextCursor::End);
}

void VQRemarkInputController::setFirstResponder()
{
    platform::assertMainThread();
    if (!isViewLoaded())
        return;
    if (inputMakrRemarksType == MarkAndRemarks || inputMakrRemarksType == MarkOnly)
        markTextField->becomeFirstResponder();
    else if (inputMakrRemarksType == RemarksOnly)
        remarksTextView->setFocus();
}

void VQRemarkInputController::ok()
{
    platform::assertMainThread();
    if (!isViewLoaded())
        return;
    QList<std::int64_t> uids;
    for (const auto& tag : std::as_const(selectedUserTicketTagList))
        uids.append(tag->uid);
    if (OkBlock block = okBlock)
        block(inputMakrRemarksType, markTextField->text(), remarksTextView->toPlainText(), uids);
}

// --- Tag panel ---

void VQRemarkInputController::initUserTicketTagData()
{
    getTagData();
    selectedUserTicketTagList.clear();
    hasShowTagSelectView = !tagGroupList.isEmpty();
    if (hasShowTagSelectView) {
        attributeButtonNormalStyle = QStringLiteral("VQProductAttributeNormalButton");
        attributeButtonSelectedStyle = QStringLiteral("VQProductAttributeSelectedButton");
    }
}

void VQRemarkInputController::getTagData()
{
    QMap<std::int64_t, Tags> map;
    Groups groups;
    VQTicketTagControl::getTagDataToTagGroupUidAndTagMap(map, groups);
    tagGroupUidAndTagMap = map;
    tagGroupList = groups;
}

void VQRemarkInputController::refreshUserTicketTagUI()
{
    QWidget* area = scrollView->contentView();
    qDeleteAll(area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    const int w = scrollView->width();
    tagGroupUidAndTagButtonMap.clear();

    int y = 0;
    for (const auto& group : std::as_const(tagGroupList)) {
        createGroupTitleViewToSuperView(area, tagGroupTitleFormatWithTagGroup(*group), y);
        y += 35;
        const Tags tags = tagGroupUidAndTagMap.value(group->uid);
        QList<QPointer<VQTagButton>> buttons;
        for (int j = 0; j < tags.size(); ++j) {
            const auto& tag = tags[j];
            auto* button = new VQTagButton(QRect(40 + (j % 3) * 190, y + 10 + (j / 3) * 50, 150, 40), area);
            button->setText(tag->name);
            remarkinput::fitTitle(button);
            button->userTicketTag = tag;
            button->delegate = this;
            const bool preset = selectedTagUidList.contains(tag->uid);
            setButtonSelected(button, preset);
            if (preset)
                addToSelectedUserTicketTagList(tag);
            button->show();
            buttons.append(button);
        }
        tagGroupUidAndTagButtonMap.insert(group->uid, buttons);
        y += static_cast<int>((tags.size() + 2) / 3) * 50 + 10;
    }
    scrollView->setContentSize(QSizeF(w, y));
}

QWidget* VQRemarkInputController::createGroupTitleViewToSuperView(QWidget* superView, const QString& groupName,
                                                                  double yPos)
{
    const int w = scrollView->width();
    auto* strip = new QWidget(superView);
    strip->setObjectName(QStringLiteral("tagGroupTitleView"));
    strip->setGeometry(0, static_cast<int>(yPos), w, 30);
    auto* label = new QLabel(groupName, strip);
    label->setGeometry(40, 0, w - 80, 29);
    QFont font = label->font();
    font.setPixelSize(16);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #666666;"));
    strip->show();
    return strip;
}

QString VQRemarkInputController::tagGroupTitleFormatWithTagGroup(const VQUserTicketTagGroup& group)
{
    const char* suffix = "(多选非必选)";
    switch (VQTicketTagControl::getTagGroupTypeWithTagGroup(group)) {
    case 2:
        suffix = "(单选非必选)";
        break;
    case 3:
        suffix = "(多选必选)";
        break;
    case 4:
        suffix = "(单选必选)";
        break;
    default:
        break;
    }
    return group.name + remarkinput::loc(suffix);
}

void VQRemarkInputController::setButtonSelected(VQTagButton* button, bool selected)
{
    platform::ui::setStyleClass(button, selected ? attributeButtonSelectedStyle : attributeButtonNormalStyle);
    button->isSelectStatus = selected;
}

void VQRemarkInputController::touchUpInsideForButton(VQTagButton* button)
{
    if (!button || !button->userTicketTag)
        return;
    const auto tag = button->userTicketTag;
    const auto group = VQTicketTagControl::getUserTicketTagGroupWithTagGroups(tagGroupList, tag->groupUid);
    if (!group)
        return;
    switch (VQTicketTagControl::getTagGroupTypeWithTagGroup(*group)) {
    case 2:
        processSingleWithTagButton(button, tag);
        break;
    case 3:
        processMultipleAndRequiredWithTagButton(button, tag);
        break;
    case 4:
        processSingleAndRequiredWithTagButton(button, tag);
        break;
    default:
        processMultipleWithTagButton(button, tag);
        break;
    }
}

void VQRemarkInputController::processMultipleWithTagButton(VQTagButton* button,
                                                           const std::shared_ptr<VQUserTicketTag>& tag)
{
    if (button->isSelectStatus)
        removeFromSelectedUserTicketTagList({tag});
    else
        addToSelectedUserTicketTagList(tag);
    setButtonSelected(button, !button->isSelectStatus);
}

void VQRemarkInputController::processSingleWithTagButton(VQTagButton* button,
                                                         const std::shared_ptr<VQUserTicketTag>& tag)
{
    const bool wasSelected = button->isSelectStatus;
    for (const auto& other : tagGroupUidAndTagButtonMap.value(tag->groupUid))
        if (other)
            setButtonSelected(other, false);
    if (wasSelected) {
        removeFromSelectedUserTicketTagList(tagGroupUidAndTagMap.value(tag->groupUid));
    } else {
        removeAllSelectedWithGroupUid(tag->groupUid);
        addToSelectedUserTicketTagList(tag);
        setButtonSelected(button, true);
    }
}

void VQRemarkInputController::processMultipleAndRequiredWithTagButton(VQTagButton* button,
                                                                      const std::shared_ptr<VQUserTicketTag>& tag)
{
    if (!button->isSelectStatus) {
        addToSelectedUserTicketTagList(tag);
        setButtonSelected(button, true);
        return;
    }
    removeFromSelectedUserTicketTagList({tag});
    if (canRemoveWithTicketTag(*tag)) {
        setButtonSelected(button, false);
    } else {
        // The group's last tag stays; it moves to the end of the selection.
        addToSelectedUserTicketTagList(tag);
        setButtonSelected(button, true);
    }
}

void VQRemarkInputController::processSingleAndRequiredWithTagButton(VQTagButton*,
                                                                    const std::shared_ptr<VQUserTicketTag>& tag)
{
    removeFromSelectedUserTicketTagList(tagGroupUidAndTagMap.value(tag->groupUid));
    addToSelectedUserTicketTagList(tag);
    for (const auto& other : tagGroupUidAndTagButtonMap.value(tag->groupUid))
        if (other)
            setButtonSelected(other, other->userTicketTag && other->userTicketTag->uid == tag->uid);
}

void VQRemarkInputController::addToSelectedUserTicketTagList(const std::shared_ptr<VQUserTicketTag>& tag)
{
    const bool known = std::any_of(selectedUserTicketTagList.cbegin(), selectedUserTicketTagList.cend(),
                                   [&](const auto& t) { return t->uid == tag->uid; });
    if (!known)
        selectedUserTicketTagList.append(tag);
}

void VQRemarkInputController::removeFromSelectedUserTicketTagList(const Tags& tags)
{
    for (const auto& tag : tags)
        selectedUserTicketTagList.removeIf([&](const auto& t) { return t->uid == tag->uid; });
}

void VQRemarkInputController::removeAllSelectedWithGroupUid(std::int64_t groupUid)
{
    selectedUserTicketTagList.removeIf([&](const auto& t) { return t->groupUid == groupUid; });
}

bool VQRemarkInputController::canRemoveWithTicketTag(const VQUserTicketTag& tag) const
{
    return std::any_of(selectedUserTicketTagList.cbegin(), selectedUserTicketTagList.cend(),
                       [&](const auto& t) { return t->groupUid == tag.groupUid; });
}

bool VQRemarkInputController::isMeetRequired()
{
    QList<std::int64_t> groupUids;
    for (const auto& tag : std::as_const(selectedUserTicketTagList))
        if (!groupUids.contains(tag->groupUid))
            groupUids.append(tag->groupUid);
    if (VQTicketTagControl::isMeetRequiredSelectUserTicketTagWithSelectTagGroupUids(groupUids))
        return true;
    platform::Prompts::shared().alert(
        {QString(), remarkinput::loc("有必选标签分组未选择标签，请至少选择一个"), {{remarkinput::loc("OK")}}}, nullptr);
    return false;
}
