#include "members/VQMember.h"

#include "api/VQRecordMapping.h"

std::shared_ptr<VQMember> VQMember::initWithJsonData(const QJsonObject& json)
{
    std::shared_ptr<VQMember> member = recordmapping::record<VQMember>(json);
    member->jsonData = json;
    return member;
}
