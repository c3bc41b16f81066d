// What a GL surface view does on a device: gives the Java test's thread a context, and lets it look at a pixel.

#include "driver/offscreen_surface.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <array>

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
