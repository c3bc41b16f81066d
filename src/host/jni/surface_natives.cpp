// The load hook, and the natives with which GameSurfaceView drives the engine (docs/java.md).

#include "app/game_app.h"
#include "engine/engine.h"
#include "engine/files/assets.h"
#include "engine/input/input.h"
#include "engine/locale.h"
#include "engine/log.h"
#include "engine/scene/director.h"
#include "host/jni/java_host.h"
#include "host/jni/posted_input.h"
#include "java_names.h"

#include <array>
#include <atomic>
#include <cmath>
#include <new>
#include <optional>
#include <thread>
#include <utility>

using namespace kelmorath;

namespace {

struct Session {
    Session(JavaVM* vm, const std::string& writableFolder, Vec2 pixels)
        : host(vm, writableFolder), engine(host, {.windowPixels = pixels}) {}

    JavaHost host;
    Engine engine;
};

// None of these is destroyed at exit: the frame loop may still be running then, or its GL context be gone.
JavaVM* theVm = nullptr;
Application* theApp = nullptr;
Session* session = nullptr;
/// The pack of the last game, for the next one.
std::filesystem::path& mounted = *new std::filesystem::path;
/// None while there is no game: the natives of the frame loop then only post their work, for the next one.
std::atomic<std::thread::id> frameLoop;
// Of the frame loop.
bool insideGame = false;
bool jobIsUrgent = false;
/// The game is laid out at the first frame of a surface with an area, at the size that the surface has then.
bool launchIsDue = false;
bool surfaceHasArea = false;

struct Start {
    jint width;
    jint height;
    std::string writableFolder;
};
/// Asked for from inside the game, by a request: it takes effect once the native that made the request has returned.
std::optional<Start> startAsked;

void startGame(const Start& start);

Vec2 pixelsOf(jint width, jint height) {
    return {std::max(width, 1), std::max(height, 1)};
}

bool onFrameLoop() {
    return frameLoop == std::this_thread::get_id();
}

/// A Java method that the game is calling may call a native in turn. That one must not enter the game again, in the
/// middle of a touch or a step: its job runs as soon as the outer call is done. The game runs in the C locale, whatever
/// the JVM's launcher set for the process, and the thread goes back to Java in Java's own.
void enterGame(const std::function<void()>& work) {
    if (std::exchange(insideGame, true)) return;
    const CLocale cLocale;
    work();
    while (std::exchange(jobIsUrgent, false)) runPostedJobs();
    insideGame = false;
    if (auto start = std::exchange(startAsked, std::nullopt)) startGame(*start);
}

/// A call that sets state, of the kind `call`. No frame follows a pause, so on the frame loop itself the job must not
/// wait for one: there it runs at once.
void runSoon(const char* call, std::function<void()> job) {
    postStateToFrameLoop(call, std::move(job));
    if (!onFrameLoop()) return;
    jobIsUrgent = true;
    enterGame([] {});
}

void endSession() {
    if (session) mounted = assets().searchPath();
    delete std::exchange(session, nullptr);
    frameLoop = std::thread::id();
}

/// No exception may reach Java, which would end the process. The game waits for the next surface.
void orWaitForTheNextSurface(const std::function<void()>& work) {
    std::string failure;
    try {
        work();
        return;
    } catch (const std::bad_alloc&) {
        failure = "not enough memory";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    insideGame = false;
    jobIsUrgent = false;
    startAsked.reset();
    endSession();
    logLine("{}", failure);
}

void startGame(const Start& start) {
    // A second surface means that the first one's pictures were lost with it: the game starts again from its splash.
    endSession();
    startAsked.reset();
    // Else the store would take the process's working folder for its own, which on a device is the root.
    if (start.writableFolder.empty()) logLine("no writable folder was given; nothing will be saved");
    orWaitForTheNextSurface([&] {
        session = new Session(theVm, start.writableFolder, pixelsOf(start.width, start.height));
        frameLoop = std::this_thread::get_id();
        assets().setSearchPath(mounted);
        launchIsDue = true;
        surfaceHasArea = start.width > 0 && start.height > 0;
        enterGame([] { runPostedJobs(); });
    });
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    logLine("main: library loaded");
    theVm = vm;
    theApp = new GameApp;
    return JNI_VERSION_1_6;
}

// ---- On the frame loop: the thread whose GL context is current

SURFACE_NATIVE(void, nativeSurfaceCreated)(JNIEnv* env, jobject, jint width, jint height, jstring writableFolder) {
    const CLocale cLocale;
    Start start{width, height, textOf(env, writableFolder)};
    // The running game is not pulled from under the request.
    if (insideGame) {
        startAsked = std::move(start);
    } else {
        startGame(start);
    }
}

SURFACE_NATIVE(void, nativeSurfaceChanged)(JNIEnv*, jobject, jint width, jint height) {
    runSoon("nativeSurfaceChanged", [=] {
        director().setWindowPixels(pixelsOf(width, height));
        surfaceHasArea = width > 0 && height > 0;
    });
}

SURFACE_NATIVE(void, nativeFrame)(JNIEnv*, jobject, jdouble elapsed) {
    if (onFrameLoop() && launchIsDue) {
        orWaitForTheNextSurface([] {
            enterGame([] {
                runPostedJobs();
                if (!surfaceHasArea) return;
                launchIsDue = false;
                theApp->launch();
            });
        });
    }
    if (onFrameLoop() && !launchIsDue) enterGame([=] { session->engine.frame(elapsed > 0 ? elapsed : 0); });
}

// ---- On any thread

SURFACE_NATIVE(jintArray, nativeSurfaceFormat)(JNIEnv* env, jobject) {
    const auto [red, green, blue, alpha, depth, stencil, samples] = theApp->surfaceFormat();
    const std::array<jint, 7> bits{red, green, blue, alpha, depth, stencil, samples};
    jintArray array = env->NewIntArray(bits.size());
    if (array) env->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    return array;
}

SURFACE_NATIVE(void, nativeTouch)(JNIEnv* env, jobject, jint phase, jintArray ids, jfloatArray pixels) {
    if (phase < 0 || phase > static_cast<int>(TouchPhase::Cancelled)) return;
    postTouch(static_cast<TouchPhase>(phase), numbersOf(env, ids), numbersOf(env, pixels));
}

SURFACE_NATIVE(void, nativeKey)(JNIEnv*, jobject, jint code) {
    postToFrameLoop([=] { input().keyReleased(static_cast<Key>(code)); });
}

SURFACE_NATIVE(void, nativeTilt)(JNIEnv*, jobject, jfloat x, jfloat y) {
    if (std::isfinite(x + y)) postTilt({x, y});
}

SURFACE_NATIVE(void, nativePause)(JNIEnv*, jobject) {
    runSoon("nativePause", [] {
        input().releaseAll();
        theApp->enterBackground();
    });
}

SURFACE_NATIVE(void, nativeResume)(JNIEnv*, jobject) {
    runSoon("nativeResume", [] { theApp->enterForeground(); });
}
