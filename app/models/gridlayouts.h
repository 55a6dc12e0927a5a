#pragma once

#include "app/models/gridcolumn.h"

#include <vector>

namespace kelvane {

// DBGrid1 over konfigtree on the hidden page Tab2.
std::vector<GridColumn> dbGrid1Columns();
// DBGrid4 over MemNavig on the page "История навигации".
std::vector<GridColumn> dbGrid4Columns();
// DBGrid2 over MemRazdel on the hidden page Tab2.
std::vector<GridColumn> dbGrid2Columns();
// DBGrid3 over MemKordinat on the hidden page Tab3.
std::vector<GridColumn> dbGrid3Columns();

} // namespace kelvane
