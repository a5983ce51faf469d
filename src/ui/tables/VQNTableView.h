#pragma once

#include "platform/uikit/TableView.h"

// The common table of the screens, with the house set-up.
class VQNTableView : public platform::ui::TableView {
    Q_OBJECT
public:
    explicit VQNTableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~VQNTableView() override;

    // From an interface file: the platform step, then adapt().
    virtual void awakeFromNib();
    // Section headers start at the top edge: no extra padding above them.
    void adapt();
    // Called by the owner after creation: an empty footer of no size, so no
    // rows are drawn past the last one.
    void initData();
};
