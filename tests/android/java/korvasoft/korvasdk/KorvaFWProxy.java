package korvasoft.korvasdk;

public final class KorvaFWProxy {
    public static String notification;

    public static Object getJniInstance() {
        return new KorvaFWProxy();
    }

    public void scheduleLocalNotification(String message, int seconds, String key, String title) {
        notification = message + seconds + key + title;
    }
}
