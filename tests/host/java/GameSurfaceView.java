package @SURFACE_PACKAGE@;

import @ACTIVITY_PACKAGE@.AppActivity;

public class GameSurfaceView {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;
    public static final int KEY_BACK = 6;

    public static native int[] nativeSurfaceFormat();
    public static native void nativeSurfaceCreated(int width, int height, String writableFolder);
    public static native void nativeSurfaceChanged(int width, int height);
    public static native void nativeFrame(double elapsedSeconds);
    public static native void nativeTouch(int phase, int[] ids, float[] pixels);
    public static native void nativeKey(int code);
    public static native void nativeTilt(float x, float y);
    public static native void nativePause();
    public static native void nativeResume();

    /** Runs in each message box, on the thread that the game shows it on. */
    public static Runnable onMessage = () -> {};

    public static void openUrl(String address) { AppActivity.requests.add("url " + address); }
    public static void showMessage(String title, String text) {
        AppActivity.requests.add(title + " / " + text);
        onMessage.run();
    }
}
