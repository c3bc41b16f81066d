/*
 * Gives the macros that the build defines one home as string constants.
 */
#include "bridge/build_settings.h"

namespace kelmorath {

const char* const kAssetKey = ASSET_KEY;
const char* const kPrivacyPolicyUrl = PRIVACY_URL;
const char* const kStorePageUrl = STORE_URL;
const char* const kDeveloperPageUrl = DEVELOPER_URL;

} // namespace kelmorath
