package @ACTIVITY_PACKAGE@;

import java.util.ArrayList;
import java.util.List;

/** Lacks mainScreenFalse on purpose, as the whole of QevActivity is lacking. */
public class AppActivity {
    public static final List<String> requests = new ArrayList<>();
    public static Runnable onMoreApps = () -> {};

    public static void showMore() { requests.add("showMore"); }
    public static void hideMore() { requests.add("hideMore"); }
    public static void getInstance() { requests.add("getInstance"); }
    public static void MoreAppBTNOnClickListenerF() { onMoreApps.run(); requests.add("moreApps"); }
    public static void mainScreenTrue() { throw new IllegalStateException("the game must go on"); }
}
