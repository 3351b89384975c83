package checks;

import com.korvasoft.classes.AndroidNDKHelper;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.Objects;
import java.util.function.BooleanSupplier;
import korvasoft.KVLibs.KVGameHost;

/** Launches the game in an empty directory, checks it and ends it. */
public abstract class Check {
    protected Path directory;
    private String resources;

    protected abstract void check() throws Exception;

    public void run(String library, String resources) throws Exception {
        this.resources = resources;
        System.load(library);
        directory = Files.createTempDirectory("marevane-");
        try {
            assert launch();
            check();
        } finally {
            KVGameHost.end();
            try (var paths = Files.walk(directory)) {
                paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
    }

    protected boolean launch() {
        return KVGameHost.launch(resources, directory.toString(), "en", 1280, 720);
    }

    protected static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) KVGameHost.step(1f / 60);
    }

    protected static void onAnotherThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }

    protected static void reply(String name, String params) throws InterruptedException {
        onAnotherThread(() -> AndroidNDKHelper.CPPNativeCallHandler(message(name, params)));
    }

    protected static String message(String name, String params) {
        return "{\"calling_method_name\":\"" + name + "\",\"calling_method_params\":" + params + "}";
    }

    protected static void await(String what, BooleanSupplier condition) throws InterruptedException {
        for (int tries = 0; !condition.getAsBoolean(); ++tries) {
            assert tries < 3000 : "gave up waiting for " + what;
            Thread.sleep(10);
        }
    }

    protected static void expectEqual(Object expected, Object actual) {
        assert Objects.equals(expected, actual) : "expected " + expected + " but got " + actual;
    }
}
