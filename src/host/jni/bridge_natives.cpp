// The natives of AndroidJNI and AsyncExtractor. Java may call them on any thread. Each hands its work to the frame
// loop, which runs the game in the C locale.

#include "bridge/build_settings.h"
#include "bridge/callbacks.h"
#include "host/jni/java_host.h"
#include "java_names.h"

using namespace kelmorath;

// ---- Assets

BRIDGE_NATIVE(void, getMountFilePath)(JNIEnv* env, jobject, jstring path) {
    // A mount that failed has no path, and must not be stored as loaded.
    if (path) callbacks::getMountFilePath(textOf(env, path));
}

BRIDGE_NATIVE(jstring, GetAccessModifier)(JNIEnv* env, jobject) {
    return javaText(env, kAssetKey);
}

EXTRACTOR_NATIVE(jstring, getKeyValue)(JNIEnv* env, jobject) {
    return javaText(env, kAssetKey);
}

// ---- Cross-promotion

BRIDGE_NATIVE(void, getMorePath)(JNIEnv* env, jobject, jstring path) {
    callbacks::getMorePath(textOf(env, path));
}

BRIDGE_NATIVE(void, getMoreAppImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray urls) {
    callbacks::getMoreAppImgPath(textsOf(env, paths), textsOf(env, urls));
}

BRIDGE_NATIVE(void, getMoreAppBtnImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray urls) {
    callbacks::getMoreAppBtnImgPath(textsOf(env, paths), textsOf(env, urls));
}

BRIDGE_NATIVE(void, getMoreAppExtras)(JNIEnv* env, jobject, jintArray values) {
    callbacks::getMoreAppExtras(numbersOf(env, values));
}

BRIDGE_NATIVE(void, isMoreAppShowFromService)(JNIEnv*, jobject, jboolean value) {
    callbacks::isMoreAppShowFromService(value);
}

// ---- Ads

BRIDGE_NATIVE(void, isshowFullAdAtLevelScreenFromService)(JNIEnv*, jobject, jboolean value) {
    callbacks::isshowFullAdAtLevelScreenFromService(value);
}

BRIDGE_NATIVE(void, isAdLoadFirstTimeAtLevelFromService)(JNIEnv*, jobject, jboolean value) {
    callbacks::isAdLoadFirstTimeAtLevelFromService(value);
}

BRIDGE_NATIVE(void, FullAdClosedCallback)(JNIEnv*, jobject, jboolean value) {
    callbacks::FullAdClosedCallback(value);
}

BRIDGE_NATIVE(void, isAdColonyAdAvailable)(JNIEnv*, jobject) {
    callbacks::isAdColonyAdAvailable();
}

BRIDGE_NATIVE(void, AdColonyVideoShown)(JNIEnv*, jobject) {
    callbacks::AdColonyVideoShown();
}

// ---- The view

BRIDGE_NATIVE(void, PauseView)(JNIEnv*, jobject) {
    callbacks::PauseView();
}

BRIDGE_NATIVE(void, ResumeView)(JNIEnv*, jobject) {
    callbacks::ResumeView();
}

BRIDGE_NATIVE(void, ScaleMyView)(JNIEnv* env, jobject, jstring pixels) {
    callbacks::ScaleMyView(textOf(env, pixels));
}

/// The game does not wait for a share to end.
BRIDGE_NATIVE(void, saveShareCallback)(JNIEnv*, jobject) {}
