#pragma once

/// Values that the build sets; see cmake/settings.cmake.
namespace kelmorath {

extern const char* const kAssetKey;
extern const char* const kPrivacyPolicyUrl;
extern const char* const kStorePageUrl;
extern const char* const kDeveloperPageUrl;

} // namespace kelmorath
