/*
 * Carries the game's requests to static Java methods, and Java's strings and arrays back into C++
 * values. All requests meet in one call routine, which builds the signature from the number of
 * texts, looks up class and method by name, and clears an exception after each step that can raise
 * one. The readers copy what they are given, so their results hold no reference to Java.
 */
#include "host/jni/java_host.h"

#include "engine/log.h"
#include "java_names.h"

#include <algorithm>

namespace kelmorath {
namespace {

// A class missing from the table keeps its bare name.
std::string pathOf(const std::string& className) {
    const auto* known = std::ranges::find(kJavaClasses, className, &JavaClass::name);
    return known == std::end(kJavaClasses) ? className : fmt::format("{}/{}", known->package, className);
}

jsize lengthOf(JNIEnv* env, jarray array) {
    return array ? env->GetArrayLength(array) : 0;
}

/// Whether the last call threw. The exception goes no further.
bool threw(JNIEnv* env) {
    // Must be asked before the clearing, which would wipe the answer.
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

} // namespace

// No argument selects the method with signature ()V. An empty one is still an argument, and
// selects the method that takes a String.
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
    // A JNIEnv belongs to one thread, so it is fetched for each call. On a thread not attached to
    // the VM the request is dropped.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    // One frame may make dozens of requests, so each lets go of its own references.
    if (env->PushLocalFrame(8) != JNI_OK) return env->ExceptionClear();

    // Two texts give (Ljava/lang/String;Ljava/lang/String;)V.
    std::string signature = "(";
    std::vector<jvalue> arguments;
    for (const std::string& text : texts) {
        signature += "Ljava/lang/String;";
        arguments.push_back({.l = javaText(env, text)});
    }
    signature += ")V";

    // Making the strings may have thrown, and JNI forbids most calls while an exception is
    // pending.
    jclass javaClass = threw(env) ? nullptr : env->FindClass(pathOf(className).c_str());
    jmethodID id =
        threw(env) || !javaClass ? nullptr : env->GetStaticMethodID(javaClass, method.c_str(), signature.c_str());
    // The check comes before the test of the id, so that a failed lookup's exception is cleared
    // too and does not reach the Java caller.
    if (!threw(env) && id) {
        env->CallStaticVoidMethodA(javaClass, id, arguments.data());
        if (threw(env)) logLine("{}.{} threw an exception", className, method);
    }
    // Frees the strings and the class at once.
    env->PopLocalFrame(nullptr);
}

// jchar and char16_t are both UTF-16 code units, of the same size.
static_assert(sizeof(jchar) == sizeof(char16_t));

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which writes characters past
// U+FFFF differently.
jstring javaText(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf16Of(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, so a surrogate pair takes two.
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8Of(units);
}

std::vector<std::string> textsOf(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> values(lengthOf(env, texts));
    for (jsize i = 0; std::string & value : values) {
        jobject element = env->GetObjectArrayElement(texts, i++);
        value = textOf(env, static_cast<jstring>(element));
        // Each element is a new local reference. Kept until the native returns, those of a long
        // array could fill the table.
        env->DeleteLocalRef(element);
    }
    return values;
}

std::vector<int> numbersOf(JNIEnv* env, jintArray numbers) {
    std::vector<int> values(lengthOf(env, numbers));
    // The region call copies straight into the vector, so there is no pinned array to release.
    if (numbers) env->GetIntArrayRegion(numbers, 0, static_cast<jsize>(values.size()), values.data());
    return values;
}

std::vector<float> numbersOf(JNIEnv* env, jfloatArray numbers) {
    std::vector<float> values(lengthOf(env, numbers));
    if (numbers) env->GetFloatArrayRegion(numbers, 0, static_cast<jsize>(values.size()), values.data());
    return values;
}

} // namespace kelmorath
