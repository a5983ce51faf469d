#include "restaurant/VQSelpHelpManager.h"

#include "restaurant/VQRestaurantTable.h"

#include <utility>

namespace vqselphelpmanager_detail {

std::shared_ptr<VQRestaurantTable>& table()
{
    static std::shared_ptr<VQRestaurantTable> held;
    return held;
}

} // namespace vqselphelpmanager_detail

std::shared_ptr<VQRestaurantTable> VQSelpHelpManager::getSelpHelpTableInfo()
{
    return vqselphelpmanager_detail::table();
}

void VQSelpHelpManager::setSelpHelpTableInfo(std::shared_ptr<VQRestaurantTable> table)
{
    vqselphelpmanager_detail::table() = std::move(table);
}
