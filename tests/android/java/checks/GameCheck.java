package checks;

import static com.korvasoft.classes.AndroidNDKHelper.messages;

import com.korvasoft.classes.AndroidNDKHelper;
import java.nio.file.Files;
import java.util.List;
import korvasoft.KVLibs.KVGameHost;
import korvasoft.KVLibs.KVNativeUtils;
import korvasoft.KVLibs.KVSocialKit;

/** The library as it ships, with the whole game in it. */
public final class GameCheck extends Check {
    @Override
    protected void check() throws Exception {
        announcesItself();
        savesFromAThreadThatThenDetaches();
        creditsAPurchaseOnlyInTheForeground();
        followsASocialLogin();
        outlivesItsEngine();
    }

    private void announcesItself() {
        expectEqual(List.of("{\"calling_method_name\":\"loadInterstitial\"}",
                            "{\"calling_method_name\":\"didInitReceiver\"}",
                            "{\"calling_method_name\":\"IAPReady\"}",
                            message("retrieveProducts", "{\"callback\":\"retrieveProductsCallback\"}")),
                    messages);
        assert !launch() : "launched twice";
    }

    private void savesFromAThreadThatThenDetaches() throws Exception {
        List<Thread> writers = KVNativeUtils.instance.writers;
        writers.clear();
        step(11 * 60);
        await("both save files", () -> writers.size() >= 2);
        assert Files.exists(directory.resolve("saveData")) && Files.exists(directory.resolve("localData"));
        assert writers.get(0) != Thread.currentThread();
        await("the writer to detach", () -> !writers.get(0).isAlive());
    }

    private void creditsAPurchaseOnlyInTheForeground() throws Exception {
        messages.clear();
        KVGameHost.enterBackground();
        AndroidNDKHelper.CPPNativeCallHandler(null);
        AndroidNDKHelper.CPPNativeCallHandler("not JSON");
        reply("productPurchasedCallback", "{\"product_id\":\"pallamor.marevane.pack02\",\"transaction_id\":\"t-1\"}");
        step(1);
        expectEqual(List.of(), messages);

        KVGameHost.enterForeground();
        step(1);
        expectEqual(List.of(message("finishTransaction", "{\"transaction_id\":\"t-1\"}")), messages);
        assert Files.readString(directory.resolve("saveData")).contains("t-1");
    }

    private void followsASocialLogin() throws Exception {
        onAnotherThread(() -> KVSocialKit.onLoginResult(true, null));
        step(5);
        expectEqual(List.of("/me", "/me/friends", "/me/invitable_friends", "/me/apprequests"), KVSocialKit.paths);
    }

    private void outlivesItsEngine() throws Exception {
        Thread chatter = new Thread(() -> {
            while (!Thread.interrupted()) KVNativeUtils.instance.onGameRequestCancel();
        });
        chatter.setDaemon(true);
        chatter.start();
        Files.delete(directory.resolve("saveData"));
        KVGameHost.end();
        assert Files.exists(directory.resolve("saveData")) : "the game was not saved at its end";
        step(1);
        assert launch();
        step(1);
        chatter.interrupt();
        chatter.join();
    }
}
