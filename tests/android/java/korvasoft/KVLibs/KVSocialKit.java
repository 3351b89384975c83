package korvasoft.KVLibs;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Answers every request from inside the call. */
public final class KVSocialKit {
    public static final List<String> paths = new CopyOnWriteArrayList<>();

    public static Object getJniInstance() {
        return new KVSocialKit();
    }

    public void request(String path, String method, String parameters, String tag) {
        paths.add(path);
        onAnswer(tag, "{}");
    }

    public static native void onLoginResult(boolean loggedIn, String message);
    public static native void onAnswer(String tag, String answer);
}
