// Loaded before the game, and after the libraries that it uses, so that this part of the process's exit comes after the
// game's globals would have been destroyed, and before those libraries end: it takes a while there, as a device's exit
// may, while the threads that never went back to Java run on. They stop before the libraries end, which is no test of
// the game's.

#include "slow_exit.h"

#include <jni.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<bool> librariesEnd = false;

} // namespace

void stopOnceTheLibrariesEnd() {
    while (librariesEnd) std::this_thread::sleep_for(std::chrono::seconds(1));
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    std::atexit([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        librariesEnd = true;
        // For a frame that has begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    return JNI_VERSION_1_6;
}
