#include "host/jni/java_host.h"

#include "engine/log.h"
#include "java_names.h"

#include <algorithm>

namespace kelmorath {
namespace {

std::string pathOf(const std::string& className) {
    const auto* known = std::ranges::find(kJavaClasses, className, &JavaClass::name);
    return known == std::end(kJavaClasses) ? className : fmt::format("{}/{}", known->package, className);
}

jsize lengthOf(JNIEnv* env, jarray array) {
    return array ? env->GetArrayLength(array) : 0;
}

/// Whether the last call threw. The exception goes no further.
bool threw(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

} // namespace

void JavaHost::request(const JavaRequest& request) {
    callStatic(request.javaClass, request.method,
               request.argument ? std::vector{*request.argument} : std::vector<std::string>{});
}

void JavaHost::openUrl(const std::string& address) {
    callStatic("GameSurfaceView", "openUrl", {address});
}

void JavaHost::showMessage(const std::string& title, const std::string& text) {
    callStatic("GameSurfaceView", "showMessage", {title, text});
}

void JavaHost::callStatic(const std::string& className, const std::string& method,
                          const std::vector<std::string>& texts) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    // One frame may make dozens of requests, so each lets go of its own references.
    if (env->PushLocalFrame(8) != JNI_OK) return env->ExceptionClear();

    std::string signature = "(";
    std::vector<jvalue> arguments;
    for (const std::string& text : texts) {
        signature += "Ljava/lang/String;";
        arguments.push_back({.l = env->NewStringUTF(text.c_str())});
    }
    signature += ")V";

    jclass javaClass = threw(env) ? nullptr : env->FindClass(pathOf(className).c_str());
    jmethodID id =
        threw(env) || !javaClass ? nullptr : env->GetStaticMethodID(javaClass, method.c_str(), signature.c_str());
    if (!threw(env) && id) {
        env->CallStaticVoidMethodA(javaClass, id, arguments.data());
        if (threw(env)) logLine("{}.{} threw an exception", className, method);
    }
    env->PopLocalFrame(nullptr);
}

std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string bytes(env->GetStringUTFLength(text), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> values(lengthOf(env, texts));
    for (jsize i = 0; std::string & value : values) {
        jobject element = env->GetObjectArrayElement(texts, i++);
        value = textOf(env, static_cast<jstring>(element));
        env->DeleteLocalRef(element);
    }
    return values;
}

std::vector<int> numbersOf(JNIEnv* env, jintArray numbers) {
    std::vector<int> values(lengthOf(env, numbers));
    if (numbers) env->GetIntArrayRegion(numbers, 0, static_cast<jsize>(values.size()), values.data());
    return values;
}

std::vector<float> numbersOf(JNIEnv* env, jfloatArray numbers) {
    std::vector<float> values(lengthOf(env, numbers));
    if (numbers) env->GetFloatArrayRegion(numbers, 0, static_cast<jsize>(values.size()), values.data());
    return values;
}

} // namespace kelmorath
