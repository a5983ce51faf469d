#include "sale/search/VQNSearchViewModel.h"

void VQNSearchViewModel::didSelectWithIndexPath(const platform::ui::IndexPath& indexPath) const
{
    const int row = indexPath.row();
    if (row < 0 || row >= products.size())
        return;
    if (selectProductBlock)
        selectProductBlock(products.at(row));
}
