package korvasoft.KVLibs;

public final class KVGameHost {
    public static native boolean launch(String resources, String writable, String language, int width, int height);
    public static native void step(float seconds);
    public static native void enterBackground();
    public static native void enterForeground();
    public static native void end();
}
