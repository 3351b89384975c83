package korvasoft.KVLibs;

public final class NativeAlertDialog {
    /** A dialog's id is its texts. */
    public static String showNativeAlert(String title, String message, String cancel, String accept, String other) {
        return String.join("|", title, message, cancel, accept, other);
    }

    public static native void alertDidDismiss(String alertId, int buttonIndex);
}
