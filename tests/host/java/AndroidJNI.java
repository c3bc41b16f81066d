package @BRIDGE_PACKAGE@;

import @ACTIVITY_PACKAGE@.AppActivity;

public class AndroidJNI {
    public static void SaveImageToGallery(String name) { AppActivity.requests.add("gallery " + name); }

    public static native void getMorePath(String path);
    public static native void isMoreAppShowFromService(boolean value);
    public static native void isshowFullAdAtLevelScreenFromService(boolean value);
    public static native void FullAdClosedCallback(boolean value);
    public static native void PauseView();
    public static native void ResumeView();
    public static native void getMoreAppImgPath(String[] paths, String[] urls);
    public static native void getMoreAppBtnImgPath(String[] paths, String[] urls);
    public static native void getMoreAppExtras(int[] values);
    public static native String GetAccessModifier();
    public static native void isAdLoadFirstTimeAtLevelFromService(boolean value);
    public static native void ScaleMyView(String pixels);
    public static native void getMountFilePath(String path);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();
}
