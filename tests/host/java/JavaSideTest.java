import static @SURFACE_PACKAGE@.GameSurfaceView.*;
import static @ACTIVITY_PACKAGE@.AppActivity.requests;

import @ACTIVITY_PACKAGE@.AppActivity;
import @BRIDGE_PACKAGE@.AndroidJNI;
import @EXTRACTOR_PACKAGE@.AsyncExtractor;
import @SURFACE_PACKAGE@.GameSurfaceView;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/**
 * Plays the app's Java side against the real library. Arguments: the pack's folder and the library's file, and
 * "few-threads" for a process that cannot start its threads at first, run as a user for whom a limit holds, or
 * "no-folder" for a game given no writable folder, which runs in a process of its own in a working folder of its own, or
 * "short-of-memory" for a process whose requests for memory are refused from the start.
 */
public class JavaSideTest {
    static final int WIDTH = 640, HEIGHT = 384;

    /** A character beyond the first plane, which UTF-16 writes as two. */
    static final String EMOJI = "\uD83D\uDE00";

    static native void makeSurface(int width, int height);
    static native int pixelAt(int x, int y);
    /** Has the running game ask for a picture to be saved to the gallery, by a name with an emoji and an accent. */
    static native void saveToGallery();
    /** Has the running game save a screenshot of its scene, and ask for it to be shared. */
    static native void shareScreenshot();
    /** On the calling thread. */
    static native String decimalPoint();
    /** Lets the process start no thread, or lifts that. */
    static native void limitThreads(boolean limited);

    static String pack;
    static Path data;

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("kelmorath");
        System.loadLibrary("java_test_surface");
        check(decimalPoint().equals(","), "the launcher has set a locale with a decimal comma");
        check(System.getProperty("sun.jnu.encoding").equals("UTF-8"), "file names are UTF-8, as on a device");
        data = Files.createTempDirectory("kelmorath-java-" + EMOJI);
        // The pack too lies under folders whose names hold an emoji.
        pack = Files.createSymbolicLink(data.resolve("pack " + EMOJI), Path.of(arguments[0])).toString();
        try {
            if (arguments.length > 2 && arguments[2].equals("few-threads")) {
                waitsForASurfaceOnWhichTheGameCanStart();
                return;
            }
            if (arguments.length > 2 && arguments[2].equals("short-of-memory")) {
                startsNoGameShortOfMemory();
                return;
            }
            if (arguments.length > 2 && arguments[2].equals("no-folder")) {
                savesNothingWithoutAFolder(arguments);
                return;
            }
            if (arguments.length > 2 && arguments[2].equals("no-folder-here")) {
                playsWithoutAFolder();
                return;
            }
            Files.writeString(data.resolve("settings.json"), "{\"Volume\": 0.25}");
            exportsOnlyTheDeclaredNatives(arguments[1]);
            launchesWithThePackMountedBefore();
            takesCallbacksFromAnotherThread();
            isNotEnteredAgainFromARequest();
            startsAgainFromARequest();
            survivesNulls();
            handsOnTouchesAndTheBackKey();
            takesCallbacksWhilePaused();
            startsAgainOnANewSurface();
            laysOutAtTheFirstFrameWithAnArea();
            keepsItsNumbersAndTheHostsLocale();
            handsTextToJavaAsItIs();
        } finally {
            // The game goes to the background, and so what it stored is on the disk before the folder is removed.
            nativePause();
            try (Stream<Path> files = Files.list(data)) {
                files.forEach(file -> file.toFile().delete());
            }
            Files.delete(data);
        }
    }

    static void exportsOnlyTheDeclaredNatives(String library) throws Exception {
        Set<String> declared = Stream.of(AndroidJNI.class, AsyncExtractor.class, GameSurfaceView.class)
            .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
            .filter(method -> Modifier.isNative(method.getModifiers()))
            .map(method -> "Java." + method.getDeclaringClass().getName() + "." + method.getName())
            .map(name -> name.replace("_", "_1").replace('.', '_'))
            .collect(Collectors.toSet());
        Process symbols = new ProcessBuilder("nm", "-D", "--defined-only", "--just-symbols", library).start();
        Set<String> exported =
            symbols.inputReader().lines().filter(name -> name.startsWith("Java_")).collect(Collectors.toSet());
        check(exported.equals(declared), "exports " + exported + " for " + declared);
    }

    static void launchesWithThePackMountedBefore() throws Exception {
        check(Arrays.equals(nativeSurfaceFormat(), new int[] {8, 8, 8, 8, 24, 8, 0}), "surface format");
        check(AndroidJNI.GetAccessModifier().equals("@KELMORATH_ASSET_KEY@"), "the bridge's key");
        check(new AsyncExtractor().getKeyValue().equals("@KELMORATH_ASSET_KEY@"), "the extractor's key");

        onAnotherThread(() -> AndroidJNI.getMountFilePath(pack));
        nativeFrame(1);
        makeSurface(WIDTH, HEIGHT);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        nativeSurfaceChanged(WIDTH, HEIGHT);
        play(0.5);
        check(pixelAt(5, 5) != 0, "the splash is drawn");
        check(stored("\"isObbLoaded\": true"), "the mount is stored");
        check(!requests.contains("showMore"), "the main screen has not begun");
        play(2);
        check(requests.contains("showMore"), "the main screen goes on past a missing and a throwing method");
    }

    static void takesCallbacksFromAnotherThread() throws Exception {
        String[] many = Stream.generate(() -> "path").limit(40).toArray(String[]::new);
        Thread caller = new Thread(() -> {
            AndroidJNI.getMorePath(pack + "/Qev/Level.png");
            AndroidJNI.isMoreAppShowFromService(true);
            AndroidJNI.isshowFullAdAtLevelScreenFromService(true);
            AndroidJNI.isAdLoadFirstTimeAtLevelFromService(true);
            AndroidJNI.FullAdClosedCallback(true);
            AndroidJNI.getMoreAppImgPath(many, new String[] {"url"});
            AndroidJNI.getMoreAppBtnImgPath(new String[] {"path"}, new String[] {});
            AndroidJNI.getMoreAppExtras(new int[] {5, 7});
            AndroidJNI.ScaleMyView("41");
            AndroidJNI.isAdColonyAdAvailable();
            AndroidJNI.saveShareCallback();
            nativeTilt(0.2f, 0);
        });
        caller.start();
        while (caller.isAlive()) play(0.1);
        play(0.1);
        check(requests.contains("AdColony ad Available / AdColony ad Available"), "the message box");
        check(stored("\"isAdLoadFirstTimeAtLevelFromService\": true"), "the flag is stored");
        tap(970, 60);
        check(requests.contains("moreApps"), "the more-apps button has got its picture");
    }

    static void isNotEnteredAgainFromARequest() {
        requests.clear();
        AppActivity.onMoreApps = () -> {
            AndroidJNI.isAdColonyAdAvailable();
            nativePause();
        };
        nativeTouch(BEGAN, new int[] {7}, new float[] {970f * WIDTH / 1024, HEIGHT - 60f * HEIGHT / 768});
        nativeFrame(1.0 / 60);
        check(requests.equals(List.of("moreApps", "AdColony ad Available / AdColony ad Available")),
              "the natives wait for the request's end, but not for another frame");
        nativeResume();
    }

    /** The running game is not pulled from under the request: the new one starts once the native has returned. */
    static void startsAgainFromARequest() {
        requests.clear();
        AppActivity.onMoreApps = () -> nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        tap(970, 60);
        AppActivity.onMoreApps = () -> {};
        check(requests.contains("moreApps") && pixelAt(5, 5) != 0, "the splash is drawn again");
        play(0.5);
        check(!requests.contains("showMore"), "the new game has not reached its main screen yet");
        play(2.5);
        check(requests.contains("showMore"), "the new game goes on to its main screen");
    }

    static void survivesNulls() {
        AndroidJNI.getMountFilePath(null);
        AndroidJNI.getMorePath(null);
        AndroidJNI.getMoreAppImgPath(null, new String[] {null});
        AndroidJNI.getMoreAppBtnImgPath(new String[] {null}, null);
        AndroidJNI.getMoreAppExtras(null);
        AndroidJNI.ScaleMyView(null);
        nativeTouch(BEGAN, null, null);
        nativeTouch(BEGAN, new int[] {1, 2}, new float[] {Float.NaN, 1});
        nativeTouch(99, new int[] {1}, new float[] {1, 1});
        nativeKey(-5);
        nativeFrame(Double.NaN);
        play(0.1);
    }

    static void handsOnTouchesAndTheBackKey() {
        tap(100, 30);
        check(requests.contains("url @KELMORATH_PRIVACY_URL@"), "the privacy policy opens");
        nativeKey(KEY_BACK);
        play(0.1);
        check(requests.contains("getInstance"), "the back key comes back");
    }

    static void takesCallbacksWhilePaused() throws Exception {
        tap(302, 229);
        requests.clear();
        onAnotherThread(() -> {
            AndroidJNI.PauseView();
            AndroidJNI.AdColonyVideoShown();
        });
        play(3);
        check(stored("\"isAdColonyAdAvailable\": false"), "a callback lands while paused");
        AndroidJNI.ResumeView();
        nativePause();
        play(3);
        check(!requests.contains("showMore"), "time stands still");
        nativeResume();
        play(3);
        check(requests.contains("showMore"), "the chapter map opens, though no ad activity exists");
    }

    static void startsAgainOnANewSurface() {
        makeSurface(WIDTH, HEIGHT);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        play(1.5);
        check(pixelAt(5, 5) != 0, "the game is drawn again from the same pack");
    }

    /**
     * A surface of no area lays nothing out, and one that is resized before its first frame is laid out at its new size:
     * the main screen's privacy button is where it belongs.
     */
    static void laysOutAtTheFirstFrameWithAnArea() {
        // The size that the surface is created with, and the seconds played at it before it gets the test's size.
        int[][] cases = {{0, 0, 1}, {0, 384, 1}, {640, 0, 1}, {1, 384, 0}, {10, 384, 0}, {320, 384, 0}, {384, 640, 0}};
        for (int[] created : cases) {
            makeSurface(WIDTH, HEIGHT);
            nativeSurfaceCreated(created[0], created[1], data.toString());
            play(created[2]);
            nativeSurfaceChanged(WIDTH, HEIGHT);
            play(3);
            requests.clear();
            tap(100, 30);
            check(requests.contains("url @KELMORATH_PRIVACY_URL@"),
                  "the privacy button of a surface created at " + created[0] + " x " + created[1]);
        }
    }

    /**
     * The second surface's store has read what the first one's wrote. And the game runs in the C locale: Java that it
     * calls in a native finds the thread in it, whatever the readers of its files do on their own.
     */
    static void keepsItsNumbersAndTheHostsLocale() throws Exception {
        check(stored("\"Volume\": 0.25") && stored("\"AdScaleRatio\": 1.0"), "the store keeps its numbers");
        try (Stream<Path> files = Files.list(data)) {
            check(files.noneMatch(file -> file.getFileName().toString().contains("damaged")), "nothing is set aside");
        }
        String[] inTheGame = {null};
        GameSurfaceView.onMessage = () -> inTheGame[0] = decimalPoint();
        AndroidJNI.isAdColonyAdAvailable();
        play(0.1);
        GameSurfaceView.onMessage = () -> {};
        // The store writes the flag on a thread of its own, which must be done before the folder is emptied.
        check(stored("\"isAdColonyAdAvailable\": true"), "the flag is stored");
        check(".".equals(inTheGame[0]), "the game shows a message in the C locale; its decimal point: " + inTheGame[0]);
        check(decimalPoint().equals(","), "the host's locale is as it set it");
    }

    static void waitsForASurfaceOnWhichTheGameCanStart() throws Exception {
        AndroidJNI.getMountFilePath(pack);
        makeSurface(WIDTH, HEIGHT);
        limitThreads(true);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        nativeSurfaceChanged(WIDTH, HEIGHT);
        nativePause();
        nativeResume();
        nativeTouch(BEGAN, new int[] {7}, new float[] {1, 1});
        play(0.5);
        limitThreads(false);
        check(!Files.exists(data.resolve("settings.json")), "no game has begun");

        makeSurface(WIDTH, HEIGHT);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        play(0.5);
        check(pixelAt(5, 5) != 0, "the next surface starts the game, with the pack mounted before");
        check(stored("\"isObbLoaded\": true"), "the mount is stored");
    }

    /** A game that finds no memory to start says so, and the process goes on. */
    static void startsNoGameShortOfMemory() throws Exception {
        AndroidJNI.getMountFilePath(pack);
        makeSurface(WIDTH, HEIGHT);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        play(0.5);
        check(!Files.exists(data.resolve("settings.json")), "no game has begun");
    }

    static void savesNothingWithoutAFolder(String[] arguments) throws Exception {
        Path working = Files.createTempDirectory("kelmorath-working");
        Process game = new ProcessBuilder(ProcessHandle.current().info().command().orElseThrow(), "-Xcheck:jni",
                                          "-Djava.library.path=" + System.getProperty("java.library.path"), "-cp",
                                          System.getProperty("java.class.path"), "JavaSideTest", arguments[0],
                                          arguments[1], "no-folder-here")
                           .directory(working.toFile())
                           .redirectOutput(ProcessBuilder.Redirect.INHERIT)
                           .start();
        String log = new String(game.getErrorStream().readAllBytes());
        System.err.print(log);
        check(game.waitFor() == 0, "the game without a folder has played");
        String refusal = "kelmorath: no writable folder was given; nothing will be saved\n";
        check(log.split(refusal, -1).length == 3, "each surface without a folder is refused with one line");
        try (Stream<Path> files = Files.list(working)) {
            check(files.count() == 0, "nothing is written to the working folder " + working);
        }
        Files.delete(working);
    }

    /** In a working folder that must stay empty, with a null and an empty folder, and then with one. */
    static void playsWithoutAFolder() throws Exception {
        AndroidJNI.getMountFilePath(pack);
        for (String folder : new String[] {null, ""}) {
            makeSurface(WIDTH, HEIGHT);
            nativeSurfaceCreated(WIDTH, HEIGHT, folder);
            play(3);
            requests.clear();
            tap(100, 30);
            check(requests.contains("url @KELMORATH_PRIVACY_URL@"), "the game plays without a folder");
            shareScreenshot();
            play(0.5);
            // What is stored reaches the disk before the game goes to the background.
            nativePause();
            nativeResume();
        }
        makeSurface(WIDTH, HEIGHT);
        nativeSurfaceCreated(WIDTH, HEIGHT, data.toString());
        play(0.5);
        check(stored("\"AdScaleRatio\": 1.0"), "a game started with a folder saves");
        shareScreenshot();
        play(0.5);
        check(Files.exists(data.resolve("Image_Save.png")), "and saves its pictures");
    }

    static void handsTextToJavaAsItIs() {
        requests.clear();
        saveToGallery();
        check(requests.equals(List.of("gallery " + EMOJI + " \u00E9t\u00E9.png")), "the name of the picture");
    }

    static void play(double seconds) {
        for (int frame = 0; frame < seconds * 15; ++frame) nativeFrame(1.0 / 15);
    }

    /** At a design point of the screen. */
    static void tap(float x, float y) {
        float[] pixel = {x * WIDTH / 1024, HEIGHT - y * HEIGHT / 768};
        nativeTouch(BEGAN, new int[] {7}, pixel);
        nativeTouch(ENDED, new int[] {7}, pixel);
        play(0.1);
    }

    static void onAnotherThread(Runnable calls) throws InterruptedException {
        Thread thread = new Thread(calls);
        thread.start();
        thread.join();
    }

    /** The store writes on a thread of its own, so this waits a while for the entry. */
    static boolean stored(String entry) throws Exception {
        Path file = data.resolve("settings.json");
        for (int tries = 0; tries < 100; ++tries) {
            if (Files.exists(file) && Files.readString(file).contains(entry)) return true;
            Thread.sleep(20);
        }
        return false;
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what + "; requests: " + requests);
    }
}
