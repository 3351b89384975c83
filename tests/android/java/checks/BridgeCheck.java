package checks;

import static com.korvasoft.classes.AndroidNDKHelper.messages;

import java.util.ArrayList;
import java.util.List;
import korvasoft.KVLibs.KVNativeUtils;
import korvasoft.KVLibs.NativeAlertDialog;
import korvasoft.korvasdk.KorvaFWProxy;

/** Each bridge, there and back. */
public final class BridgeCheck extends Check {
    /** Characters of one, two, three and four bytes. */
    private static final String TEXT = "aü月🚀";
    private static final Thread engineThread = Thread.currentThread();
    private static final List<String> heard = new ArrayList<>();

    private static native void showDialog(String title, int tag);
    private static native void sendGameRequest();
    private static native void buy(String productId);
    private static native void scheduleNotification();
    private static native String callFromNativeThread(String className, String method, String result, String argument);

    private static String callFromNativeThread(String className, String method, String argument) {
        return callFromNativeThread(className, method, "Ljava/lang/String;", argument);
    }

    static void hear(String text) {
        heard.add(Thread.currentThread() == engineThread ? text : "on the wrong thread");
    }

    static String echo(String text) {
        return text;
    }

    static String fail(String text) {
        throw new IllegalStateException(text);
    }

    static long length(String text) {
        return text.length();
    }

    @Override
    protected void check() throws Exception {
        calls();
        channel();
        dialogs();
        gameRequests();
    }

    private static void expectHeardAtNextFrame(String... texts) {
        expectEqual(List.of(), heard);
        step(1);
        expectEqual(List.of(texts), heard);
        heard.clear();
    }

    private void calls() {
        String self = "checks/BridgeCheck";
        for (String text : List.of("", TEXT, "a\0b")) expectEqual(text, callFromNativeThread(self, "echo", text));
        expectEqual("\uFFFDa\uFFFD", callFromNativeThread(self, "echo", "\uDC00a\uD800"));
        expectEqual(null, callFromNativeThread(self, "fail", ""));
        expectEqual(null, callFromNativeThread(self, "missing", ""));
        expectEqual(null, callFromNativeThread("checks/Missing", "echo", ""));
        expectEqual(null, callFromNativeThread(self, "length", "J", "a"));

        scheduleNotification();
        expectEqual("a-7bc", KorvaFWProxy.notification);
    }

    private void channel() throws Exception {
        messages.clear();
        buy(TEXT);
        String params = "{\"callback\":\"buyProductCallback\",\"product_id\":\"a\\u00FC\\u6708\\uD83D\\uDE80\"}";
        expectEqual(List.of(message("buyProduct", params)), messages);
        reply("buyProductCallback", "{\"product_id\":\"" + TEXT + "\"}");
        expectHeardAtNextFrame(TEXT);
    }

    private void dialogs() throws Exception {
        showDialog(TEXT, 7);
        showDialog("second", 8);
        onAnotherThread(() -> {
            NativeAlertDialog.alertDidDismiss("second|message|cancel|return|", -2);
            NativeAlertDialog.alertDidDismiss(TEXT + "|message|cancel|return|", -1);
        });
        expectHeardAtNextFrame("8:-1", "7:1");
    }

    private void gameRequests() throws Exception {
        KVNativeUtils utils = KVNativeUtils.instance;
        sendGameRequest();
        expectEqual(List.of("[\"1\", \"2\"]", "Marevane", "You have a request in Marevane", "invite", ""), utils.request);
        onAnotherThread(() -> {
            utils.onGameRequestSuccess(TEXT);
            utils.onGameRequestFailed();
            utils.onGameRequestCancel();
        });
        expectHeardAtNextFrame(TEXT, "facebookRequestFailed", "facebookRequestCanceled");
    }
}
