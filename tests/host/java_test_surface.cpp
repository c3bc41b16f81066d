// What a GL surface view does on a device: gives the Java test's thread a context, and lets it look at a pixel. And a
// way into the game that is running in the library beside it.

#include "bridge/callbacks.h"
#include "bridge/demo_class.h"
#include "driver/offscreen_surface.h"
#include "java_names.h"
#include "minigames/physics/shape_cache.h"
#include "slow_exit.h"
#include "toolkit/skeleton_cache.h"

#include <GLES2/gl2.h>
#include <jni.h>
#include <sys/resource.h>

#include <array>
#include <clocale>
#include <string>
#include <vector>

/// Of its own: Java looks for the hook through the libraries that this one links, and would run the game's again.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL Java_JavaSideTest_makeSurface(JNIEnv*, jclass, jint width, jint height) {
    static kelmorath::OffscreenSurface* surface = nullptr;
    delete surface;
    surface = new kelmorath::OffscreenSurface(width, height);
}

extern "C" JNIEXPORT jint JNICALL Java_JavaSideTest_pixelAt(JNIEnv*, jclass, jint x, jint y) {
    std::array<GLubyte, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

extern "C" JNIEXPORT void JNICALL Java_JavaSideTest_saveToGallery(JNIEnv*, jclass) {
    kelmorath::demoClass::saveToGallry("\xF0\x9F\x98\x80 \xC3\xA9t\xC3\xA9.png");
}

extern "C" JNIEXPORT void JNICALL Java_JavaSideTest_shareScreenshot(JNIEnv*, jclass) {
    kelmorath::demoClass::Open_Share_Sheet();
}

/// The decimal point of the locale that the calling thread is in.
extern "C" JNIEXPORT jstring JNICALL Java_JavaSideTest_decimalPoint(JNIEnv* env, jclass) {
    return env->NewStringUTF(std::localeconv()->decimal_point);
}

/// For a user without privileges, for whom the limit holds: no thread can be started until it is lifted.
extern "C" JNIEXPORT void JNICALL Java_JavaSideTest_limitThreads(JNIEnv*, jclass, jboolean limited) {
    rlimit limit{};
    getrlimit(RLIMIT_NPROC, &limit);
    limit.rlim_cur = limited ? 1 : limit.rlim_max;
    setrlimit(RLIMIT_NPROC, &limit);
}

// ---- Threads that never go back to Java, as on a device, whose runtime lets them run on while the process exits;
// this JVM would stop each one as it returned.

SURFACE_NATIVE(void, nativeFrame)(JNIEnv*, jobject, jdouble elapsed);
SURFACE_NATIVE(void, nativeTilt)(JNIEnv*, jobject, jfloat x, jfloat y);
SURFACE_NATIVE(void, nativePause)(JNIEnv*, jobject);
SURFACE_NATIVE(void, nativeResume)(JNIEnv*, jobject);
BRIDGE_NATIVE(void, PauseView)(JNIEnv*, jobject);
BRIDGE_NATIVE(void, ResumeView)(JNIEnv*, jobject);
BRIDGE_NATIVE(void, getMorePath)(JNIEnv*, jobject, jstring path);

namespace {

/// Long enough that each is kept apart from the list, in memory of its own.
std::vector<std::string> listOf(std::size_t count) {
    return std::vector<std::string>(count, std::string(40, 'p'));
}

} // namespace

/// On the frame loop: frames, and what scenes and the Java side reach from it, for as long as the process lasts.
extern "C" JNIEXPORT void JNICALL Java_JavaSideUnderLoadTest_playOnWithoutReturning(JNIEnv* env, jclass) {
    using namespace kelmorath;
    for (std::size_t i = 0;; ++i) {
        stopOnceTheLibrariesEnd();
        SURFACE_NATIVE_NAME(nativeFrame)(env, nullptr, 1.0 / 60);
        SURFACE_NATIVE_NAME(nativePause)(env, nullptr);
        SURFACE_NATIVE_NAME(nativeResume)(env, nullptr);
        callbacks::getMoreAppImgPath(listOf(i % 2 * 8), listOf(i % 2 * 8));
        callbacks::getMoreAppExtras(std::vector<int>(i % 2 * 8, 3));
        cachedSkeletonData("Basketball.json", "Basketball.atlas");
        gbox2d::GB2ShapeCache::getInstance().addShapesWithFile("Football.plist");
    }
}

/// On a thread of the Java side: calls that take no Java objects, for as long as the process lasts.
extern "C" JNIEXPORT void JNICALL Java_JavaSideUnderLoadTest_callOnWithoutReturning(JNIEnv* env, jclass) {
    for (int i = 0;; ++i) {
        stopOnceTheLibrariesEnd();
        SURFACE_NATIVE_NAME(nativeTilt)(env, nullptr, static_cast<float>(i % 2), 0);
        SURFACE_NATIVE_NAME(nativePause)(env, nullptr);
        SURFACE_NATIVE_NAME(nativeResume)(env, nullptr);
        BRIDGE_NATIVE_NAME(PauseView)(env, nullptr);
        BRIDGE_NATIVE_NAME(ResumeView)(env, nullptr);
        BRIDGE_NATIVE_NAME(getMorePath)(env, nullptr, nullptr);
    }
}
