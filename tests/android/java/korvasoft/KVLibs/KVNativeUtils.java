package korvasoft.KVLibs;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** The other methods of the real class are missing on purpose. */
public final class KVNativeUtils {
    public static final KVNativeUtils instance = new KVNativeUtils();

    public final List<Thread> writers = new CopyOnWriteArrayList<>();
    public List<String> request;

    public static Object getJniInstance() {
        return instance;
    }

    public String getPersistentId() {
        return "DEVICE-1";
    }

    public String getAppVersion() {
        return "1.0";
    }

    public String getTimeZone() {
        return null;
    }

    public String getCountry() {
        throw new IllegalStateException("no country");
    }

    public boolean safeWriteToFile(String content, String path) throws IOException {
        Files.writeString(Path.of(path), content);
        writers.add(Thread.currentThread());
        return true;
    }

    public void appRequest(String recipients, String title, String message, String type, String data) {
        request = List.of(recipients, title, message, type, data);
    }

    public native void onGameRequestSuccess(String result);
    public native void onGameRequestFailed();
    public native void onGameRequestCancel();
}
