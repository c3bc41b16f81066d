// What a GL surface view does on a device: gives the Java test's thread a context, and lets it look at a pixel. And a
// way into the game that is running in the library beside it.

#include "bridge/demo_class.h"
#include "driver/offscreen_surface.h"

#include <GLES2/gl2.h>
#include <jni.h>
#include <sys/resource.h>

#include <array>
#include <clocale>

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
