package com.statistics;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// The test suite's stand-in for the app's statistics class: every call is recorded, getters answer
// what the test set, and the natives can be called from a fresh Java thread.
public class StatisticsUtil implements Runnable {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    public static native void updateChannel(String channel);
    public static native void endAfterClear();
    public static native void onExit();
    public static native void onFetchAdid(String adid);

    // ---- Test controls ----
    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static synchronized void answer(String method, String value) { answers.put(method, value); }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
    }

    // Runs one native ("updateChannel", "endAfterClear", "onExit", "onFetchAdid") on a fresh Java
    // thread and waits for it.
    public static void onJavaThread(String what, String argument) throws InterruptedException {
        Thread thread = new Thread(new StatisticsUtil(what, argument));
        thread.start();
        thread.join();
    }

    private final String what;
    private final String argument;

    private StatisticsUtil(String what, String argument) {
        this.what = what;
        this.argument = argument;
    }

    @Override
    public void run() {
        if (what.equals("updateChannel")) {
            updateChannel(argument);
        } else if (what.equals("endAfterClear")) {
            endAfterClear();
        } else if (what.equals("onExit")) {
            onExit();
        } else if (what.equals("onFetchAdid")) {
            onFetchAdid(argument);
        }
    }

    private static synchronized void record(String call) { calls.add(call); }

    private static synchronized String text(String method) {
        String value = answers.get(method);
        return value == null ? "" : value;
    }

    // ---- What the library calls ----
    public static String getUUID() {
        record("getUUID");
        return text("getUUID");
    }

    public static String getDeviceInfo() {
        record("getDeviceInfo");
        return text("getDeviceInfo");
    }

    public static String getPackageName() {
        record("getPackageName");
        return text("getPackageName");
    }

    public static int getVersionCode() {
        record("getVersionCode");
        String code = text("getVersionCode");
        return code.isEmpty() ? 0 : Integer.parseInt(code);
    }

    public static String getVersionName() {
        record("getVersionName");
        return text("getVersionName");
    }

    public static void checkReferrerAfterInit() { record("checkReferrerAfterInit"); }

    // Reports the id at once, on the calling thread, when the test gave one: the library is still
    // inside its start then.
    public static void getAdid() {
        record("getAdid");
        String adid;
        synchronized (StatisticsUtil.class) {
            adid = answers.get("getAdid");
        }
        if (adid != null) {
            onFetchAdid(adid);
        }
    }
}
