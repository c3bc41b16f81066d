#include "toolkit/skeleton_cache.h"

#include "engine/files/store.h"
#include "engine/log.h"

#include <algorithm>

namespace kelmorath {
namespace {

/// Slots count from 1.
constexpr int kSlots = 200;
/// The atlas names are recorded under the keys "1000", "1001" and so on.
constexpr int kFirstNameKey = 1000;

/// Never destroyed, as no global that the frame loop reaches: it may still be running as the process exits.
auto& mydata = *new std::map<std::string, std::shared_ptr<const SkeletonData>>;

void record(const std::string& atlasFile, int slot) {
    const int nameKey = kFirstNameKey + slot - 1;
    store().set("SpineDataFlag_" + atlasFile, true);
    store().set("SpineDataIndexNumber_" + atlasFile, slot);
    logLine("{} Created From File index", slot);
    store().set("SpineIndex", slot + 1);
    store().set(std::to_string(nameKey), atlasFile);
    store().set("SpineResetData", nameKey + 1);
}

} // namespace

std::shared_ptr<const SkeletonData> cachedSkeletonData(const std::string& jsonFile, const std::string& atlasFile) {
    if (const auto cached = mydata.find(atlasFile); cached != mydata.end()) {
        logLine("{} Created From Cache Animations ", atlasFile);
        return cached->second;
    }
    auto data = SkeletonData::load(jsonFile, atlasFile);
    const int slot = static_cast<int>(mydata.size()) + 1;
    if (slot < kSlots && !data->bones.empty() && !data->imageMissing) {
        mydata[atlasFile] = data;
        record(atlasFile, slot);
    }
    return data;
}

void resetSkeletonCache() {
    mydata.clear();
    const int lastKey = std::min(store().getInt("SpineResetData"), kFirstNameKey + kSlots);
    for (int key = kFirstNameKey; key <= lastKey; ++key) {
        store().set("SpineDataFlag_" + store().getString(std::to_string(key)), false);
    }
    store().set("SpineIndex", 1);
    store().set("IsAppOpenFirsTime_Spine", false);
    store().set("SpineResetData", kFirstNameKey);
}

} // namespace kelmorath
