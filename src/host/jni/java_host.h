#pragma once

#include "engine/host.h"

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

// Between the game's UTF-8 and Java's UTF-16. What cannot be said in the other, such as a lone surrogate or a broken
// sequence, becomes U+FFFD; so does U+0000, which no path or C text can hold.
std::string utf8Of(std::u16string_view text);
std::u16string utf16Of(std::string_view text);
jstring javaText(JNIEnv* env, std::string_view text);

// From Java's values. Null reads as empty.
std::string textOf(JNIEnv* env, jstring text);
std::vector<std::string> textsOf(JNIEnv* env, jobjectArray texts);
std::vector<int> numbersOf(JNIEnv* env, jintArray numbers);
std::vector<float> numbersOf(JNIEnv* env, jfloatArray numbers);

} // namespace kelmorath
