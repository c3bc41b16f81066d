import static @SURFACE_PACKAGE@.GameSurfaceView.*;
import static @ACTIVITY_PACKAGE@.AppActivity.requests;

import @BRIDGE_PACKAGE@.AndroidJNI;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * A Java side that calls the natives as fast as it can, from several threads. Arguments: the pack's folder, and
 * "floods" for calls made while the frame loop is held up, "keeps" for calls that set state beyond the ceiling, or "exits"
 * for a process that ends while they go on; "exiting" and a writable folder is the process that "exits" starts.
 */
public class JavaSideUnderLoadTest {
    static final int WIDTH = 640, HEIGHT = 384, THREADS = 4;
    static final String MESSAGE = "AdColony ad Available / AdColony ad Available";

    public static void main(String[] arguments) throws Exception {
        Path data = arguments.length > 2 ? Path.of(arguments[2]) : Files.createTempDirectory("kelmorath-load");
        try {
            switch (arguments[1]) {
            case "floods" -> {
                start(arguments[0], data);
                keepsToACeilingWhileTheFrameLoopIsBehind();
            }
            case "keeps" -> keepsWhatSetsStateBeyondTheCeiling(arguments[0], data);
            case "exits" -> exitsWithItsStatusWhileOtherThreadsCall(arguments[0], data);
            case "exiting" -> {
                System.loadLibrary("slow_exit");
                start(arguments[0], data);
                exitWhileOtherThreadsCall();
            }
            default -> throw new IllegalArgumentException(arguments[1]);
            }
        } finally {
            try (var files = Files.list(data)) {
                files.forEach(file -> file.toFile().delete());
            }
            Files.delete(data);
        }
    }

    static void start(String pack, Path data) {
        System.loadLibrary("kelmorath");
        System.loadLibrary("java_test_surface");
        AndroidJNI.getMountFilePath(pack);
        JavaSideTest.makeSurface(WIDTH, HEIGHT);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        JavaSideTest.play(1);
    }

    /**
     * While no frame runs, each thread tilts and moves a finger of its own many times over: those cost no more than
     * the last of each. What is posted beyond a ceiling is dropped, and the game says so once.
     */
    static void keepsToACeilingWhileTheFrameLoopIsBehind() throws Exception {
        final int moves = 200_000, kept = 100, flood = 100_000;
        for (int finger = 0; finger < THREADS; ++finger) nativeTouch(BEGAN, new int[] {finger}, new float[] {1, 1});
        onThreads(finger -> {
            for (int i = 0; i < moves; ++i) {
                nativeTilt(i % 2, 0);
                nativeTouch(MOVED, new int[] {finger}, new float[] {i % WIDTH, i % HEIGHT});
            }
        });
        requests.clear();
        for (int i = 0; i < kept; ++i) AndroidJNI.isAdColonyAdAvailable();
        onThreads(thread -> {
            for (int i = 0; i < flood / THREADS; ++i) AndroidJNI.isAdColonyAdAvailable();
        });
        playUntilNothingMoreComes();
        long messages = requests.stream().filter(MESSAGE::equals).count();
        check(messages >= kept, "what was posted after the tilts and moves is kept: " + messages);
        check(messages < kept + flood, "calls beyond a ceiling are dropped: " + messages);

        requests.clear();
        AndroidJNI.isAdColonyAdAvailable();
        playUntilNothingMoreComes();
        check(requests.contains(MESSAGE), "once the frame loop has caught up, calls are kept again");
    }

    /**
     * Of what is posted while as many calls wait as may, what sets state still takes effect: the pack's folder, a
     * callback's flag, a pause and a resume, the surface's size, and a finger's end whose beginning got through. A
     * finger whose beginning was dropped is dropped whole.
     */
    static void keepsWhatSetsStateBeyondTheCeiling(String pack, Path data) throws Exception {
        System.loadLibrary("kelmorath");
        System.loadLibrary("java_test_surface");
        JavaSideTest.data = data;
        JavaSideTest.makeSurface(WIDTH, HEIGHT);
        // No frame yet, which would look for the pack's pictures.
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        beyondTheCeiling(() -> {
            AndroidJNI.getMountFilePath(pack);
            AndroidJNI.isAdLoadFirstTimeAtLevelFromService(true);
            AndroidJNI.AdColonyVideoShown();
        });
        check(JavaSideTest.stored("\"isObbLoaded\": true"), "the pack is mounted");
        check(JavaSideTest.stored("\"isAdLoadFirstTimeAtLevelFromService\": true"), "the flag is stored");
        check(JavaSideTest.stored("\"isAdColonyAdAvailable\": false"), "the last call of two on the same flag holds");

        // A new game on the pack of the last one, played to its main screen.
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        JavaSideTest.play(3);
        check(opensThePrivacyPolicy(1), "the main screen takes a tap");
        beyondTheCeiling(AndroidJNI::PauseView);
        check(!opensThePrivacyPolicy(1), "the view's pause holds");
        beyondTheCeiling(AndroidJNI::ResumeView);
        check(opensThePrivacyPolicy(1), "the view's resume holds");
        beyondTheCeiling(() -> nativePause());
        check(!opensThePrivacyPolicy(1), "the pause holds");
        beyondTheCeiling(() -> nativeResume());
        check(opensThePrivacyPolicy(1), "the resume holds");
        beyondTheCeiling(() -> nativeSurfaceChanged(2 * WIDTH, 2 * HEIGHT));
        check(opensThePrivacyPolicy(2), "the surface's new size holds");
        beyondTheCeiling(() -> nativeSurfaceChanged(WIDTH, HEIGHT));

        nativeTouch(BEGAN, new int[] {9}, new float[] {WIDTH / 2f, HEIGHT / 2f});
        beyondTheCeiling(() -> nativeTouch(ENDED, new int[] {9}, new float[] {WIDTH / 2f, HEIGHT / 2f}));
        check(opensThePrivacyPolicy(1), "the finger that was down has been lifted, so another one's tap counts");
        requests.clear();
        beyondTheCeiling(() -> nativeTouch(BEGAN, new int[] {9}, privacyButton(1)));
        nativeTouch(MOVED, new int[] {9}, privacyButton(1));
        nativeTouch(ENDED, new int[] {9}, privacyButton(1));
        playUntilNothingMoreComes();
        check(!requests.contains("url @KELMORATH_PRIVACY_URL@"), "a finger whose beginning was dropped taps nothing");
        check(opensThePrivacyPolicy(1), "nor stays down");
    }

    /** Runs the calls on another thread while as many calls wait for the frame loop as may, then plays what waits. */
    static void beyondTheCeiling(Runnable calls) throws InterruptedException {
        Thread caller = new Thread(() -> {
            for (int i = 0; i < 2_000; ++i) AndroidJNI.isAdColonyAdAvailable();
            calls.run();
        });
        caller.start();
        caller.join();
        playUntilNothingMoreComes();
    }

    /** The main screen's privacy button, on a surface of the test's size times `scale`. */
    static float[] privacyButton(int scale) {
        return new float[] {100f * scale * WIDTH / 1024, scale * (HEIGHT - 30f * HEIGHT / 768)};
    }

    static boolean opensThePrivacyPolicy(int scale) {
        requests.clear();
        nativeTouch(BEGAN, new int[] {7}, privacyButton(scale));
        nativeTouch(ENDED, new int[] {7}, privacyButton(scale));
        JavaSideTest.play(0.1);
        return requests.contains("url @KELMORATH_PRIVACY_URL@");
    }

    /** Each frame runs what waits for a frame's time at most. */
    static void playUntilNothingMoreComes() {
        for (int before = -1; before != requests.size();) {
            before = requests.size();
            JavaSideTest.play(0.2);
        }
    }

    static native void playOnWithoutReturning();

    static native void callOnWithoutReturning();

    /**
     * The threads go on calling while the process ends, and so does the frame loop: some in Java, and some, as on a
     * device, in natives that never return, which this JVM lets run on past its own end.
     */
    static void exitWhileOtherThreadsCall() {
        for (int thread = 0; thread < THREADS; ++thread) {
            final int finger = thread;
            Thread caller = new Thread(() -> {
                String[] paths = {"one", "two"};
                for (int i = 0;; ++i) {
                    AndroidJNI.getMoreAppImgPath(paths, paths);
                    AndroidJNI.getMorePath("path");
                    nativeTilt(i % 2, 0);
                    nativeTouch(i % 3 == 0 ? BEGAN : MOVED, new int[] {finger}, new float[] {i % WIDTH, 1});
                    nativeKey(-5);
                }
            });
            caller.setDaemon(true);
            caller.start();
            Thread inNative = new Thread(JavaSideUnderLoadTest::callOnWithoutReturning);
            inNative.setDaemon(true);
            inNative.start();
        }
        Thread ender = new Thread(() -> {
            try {
                Thread.sleep(300);
            } catch (InterruptedException stopped) {
            }
            System.exit(7);
        });
        ender.start();
        playOnWithoutReturning();
    }

    static void exitsWithItsStatusWhileOtherThreadsCall(String pack, Path data) throws Exception {
        String java = ProcessHandle.current().info().command().orElseThrow();
        for (int run = 0; run < 8; ++run) {
            List<String> command = new ArrayList<>(List.of(java, "-Xcheck:jni", "-XX:-UsePerfData"));
            command.add("-Djava.library.path=" + System.getProperty("java.library.path"));
            command.addAll(List.of("-cp", System.getProperty("java.class.path"), "JavaSideUnderLoadTest", pack, "exiting",
                                   data.toString()));
            // Where the process would leave its report of a crash, which goes with the folder. A crash may leave the
            // process hanging, so what it logs goes to a file, which no one has to read to the end.
            Path log = data.resolve("exit-" + run + ".log");
            Process process = new ProcessBuilder(command).directory(data.toFile()).redirectErrorStream(true)
                                  .redirectOutput(log.toFile()).start();
            boolean ended = process.waitFor(60, TimeUnit.SECONDS);
            if (!ended) process.destroyForcibly().waitFor();
            String output = Files.readString(log);
            check(ended, "the process ends; its output ends:\n" + output.substring(Math.max(0, output.length() - 2000)));
            String tail = output.substring(Math.max(0, output.length() - 2000));
            check(process.exitValue() == 7, "the status is the one asked for, not " + process.exitValue()
                                                             + "; the output ends:\n" + tail);
            check(!output.contains("fatal error"), "the process does not crash on its way out:\n" + tail);
            check(!output.contains("WARNING"), "the checks of JNI are quiet:\n" + tail);
        }
    }

    interface Calls {
        void run(int thread);
    }

    static void onThreads(Calls calls) throws InterruptedException {
        List<Thread> threads = new ArrayList<>();
        for (int i = 0; i < THREADS; ++i) {
            final int thread = i;
            threads.add(new Thread(() -> calls.run(thread)));
        }
        threads.forEach(Thread::start);
        for (Thread thread : threads) thread.join();
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}
