package com.korvasoft.classes;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

public final class AndroidNDKHelper {
    public static final List<String> messages = new CopyOnWriteArrayList<>();

    public static void ReceiveCppMessage(String json) {
        messages.add(json);
    }

    public static native void CPPNativeCallHandler(String json);
}
