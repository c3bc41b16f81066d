#pragma once

#include "engine/host.h"
#include "host/jni/java_text.h"

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelmorath {

/// The app's Java side as the game's host. A class or method that it lacks is skipped.
class JavaHost final : public Host {
public:
    JavaHost(JavaVM* vm, std::filesystem::path writableFolder) : vm_(vm), writableFolder_(std::move(writableFolder)) {}

    void request(const JavaRequest& request) override;
    void openUrl(const std::string& address) override;
    void showMessage(const std::string& title, const std::string& text) override;
    std::filesystem::path writableFolder() const override { return writableFolder_; }

private:
    void callStatic(const std::string& className, const std::string& method, const std::vector<std::string>& texts);

    JavaVM* vm_;
    std::filesystem::path writableFolder_;
};

jstring javaText(JNIEnv* env, std::string_view text);

// From Java's values. Null reads as empty.
std::string textOf(JNIEnv* env, jstring text);
std::vector<std::string> textsOf(JNIEnv* env, jobjectArray texts);
std::vector<int> numbersOf(JNIEnv* env, jintArray numbers);
std::vector<float> numbersOf(JNIEnv* env, jfloatArray numbers);

} // namespace kelmorath
