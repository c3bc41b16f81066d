/*
 * Looks scenes up by id in a table that the application supplies.
 */
#include "toolkit/scene_table.h"

#include "engine/log.h"

#include <algorithm>

namespace kelmorath {
namespace {

// Only a view: the array behind it must outlive every lookup.
std::span<const SceneEntry> theTable;

} // namespace

void useSceneTable(std::span<const SceneEntry> table) {
    theTable = table;
}

const SceneEntry* findScene(SceneId id) {
    const auto found = std::ranges::find(theTable, id, &SceneEntry::id);
    if (found != theTable.end()) return &*found;
    logLine("scene {} is not in the scene table", static_cast<int>(id));
    return nullptr;
}

} // namespace kelmorath
