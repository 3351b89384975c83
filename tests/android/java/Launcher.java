import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/**
 * Runs a check under a class loader of its own, as a phone does: the app's classes are then not among the
 * system's. Arguments: the folder of classes, the check, the library, the resources.
 */
public final class Launcher {
    public static void main(String[] arguments) throws Exception {
        URL[] classes = {Path.of(arguments[0]).toUri().toURL()};
        Class<?> check = new URLClassLoader(classes, null).loadClass(arguments[1]);
        check.getMethod("run", String.class, String.class)
            .invoke(check.getConstructor().newInstance(), arguments[2], arguments[3]);
    }
}
