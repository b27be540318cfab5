/*
 * Finds a favour's row by scanning FavorTable from the top.
 */
#include "state/favor_table.h"

namespace corvale {

const FavorRow* findFavor(std::string_view name)
{
    for (const FavorRow& row : FavorTable) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace corvale
