#pragma once

#include "members/VQMember.h"
#include "core/models/VQNCellData.h"

#include <QString>
#include <memory>
#include <variant>

// A titled phone row: the member found for the number, the number as typed,
// or nothing yet.
class VQNTitleAndTelModel : public VQNCellData {
public:
    using Value = std::variant<std::monostate, std::shared_ptr<VQMember>, QString>;

    QString customTitle;
    Value obj;
};
