package com.tarnwick.jni;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// The test suite's stand-in for the app's Java side: every call is recorded with its arguments,
// getters answer what the test set, and a few calls reach back into the natives the way the
// real Java side does.
public class Utils implements Runnable {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static String throwFrom = "";

    // The natives of the library, as the app declares them.
    public static native void setDevicedId(String id);
    public static native String getDevicedId();
    public static native void setLoginType(int type);
    public static native int getLoginType();
    public static native void setHaveBind(boolean bound);
    public static native boolean getHaveBind();
    public static native void exitGame();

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
        throwFrom = "";
    }

    // The named method throws instead of answering.
    public static synchronized void throwFrom(String method) { throwFrom = method; }

    // Runs one native on a fresh Java thread and waits for it.
    public static void onJavaThread(String what) throws InterruptedException {
        Thread thread = new Thread(new Utils(what));
        thread.start();
        thread.join();
    }

    private final String what;

    private Utils(String what) { this.what = what; }

    @Override
    public void run() {
        if (what.equals("exitGame")) {
            exitGame();
        } else if (what.equals("uploadSuccess")) {
            PhotoPicker.uploadSuccess();
        } else if (what.equals("restore")) {
            restore();
        }
    }

    static void recordFromPicker(String call) { record(call); }
    static synchronized String answerFor(String method) { return answers.get(method); }

    private static synchronized void record(String call) {
        if (throwFrom.equals(call.split("\\|", 2)[0])) {
            throw new IllegalStateException("asked to fail: " + call);
        }
        calls.add(call);
    }

    private static synchronized String text(String method) {
        String value = answers.get(method);
        return value == null ? "" : value;
    }

    private static void restore() {
        setDevicedId(text("sd.deviceId"));
        setLoginType(Integer.parseInt(text("sd.loginType")));
        setHaveBind(Boolean.parseBoolean(text("sd.bind")));
    }

    // ---- The methods the library calls ----
    public static String getDeviceId() { record("getDeviceId"); return text("getDeviceId"); }
    public static String getExternalPath() { record("getExternalPath"); return text("getExternalPath"); }
    public static void mkAllDirs(String json) { record("mkAllDirs|" + json); }
    public static void vibrate() { record("vibrate"); }
    public static void rate() { record("rate"); }
    public static void showToast(String text, float duration) { record("showToast|" + text + "|" + duration); }
    public static void contactus(String body, String subject, String title, String address) {
        record("contactus|" + body + "|" + subject + "|" + title + "|" + address);
    }
    public static String getModel() { record("getModel"); return text("getModel"); }
    public static String getFirmwareVersion() { record("getFirmwareVersion"); return text("getFirmwareVersion"); }
    public static int getVersionCode() { record("getVersionCode"); return Integer.parseInt(text("getVersionCode")); }
    public static void readSDCard() { record("readSDCard"); restore(); }
    public static void saveSDCard() {
        record("saveSDCard|" + getDevicedId() + "|" + getLoginType() + "|" + getHaveBind());
    }
    public static void showExit() { record("showExit"); }
    public static void showofferWall() { record("showofferWall"); }
    public static void setTapjoyUserId(String id) { record("setTapjoyUserId|" + id); }
    public static String getReferrer() { record("getReferrer"); return text("getReferrer"); }
    public static void setOfferWallUserId(String id) { record("setOfferWallUserId|" + id); }
    public static void showOfferWallDialog() { record("showOfferWallDialog"); }
    public static void appLovinPay(String json) { record("appLovinPay|" + json); }
    public static void appsFlyerPurchase(String json) { record("appsFlyerPurchase|" + json); }
    public static String getDateFormatShort(int seconds) {
        record("getDateFormatShort|" + seconds);
        return text("getDateFormatShort");
    }
    public static String getDateFormatNormal(int seconds) {
        record("getDateFormatNormal|" + seconds);
        return text("getDateFormatNormal");
    }
    public static String getDateFormatHourMinute(int seconds) {
        record("getDateFormatHourMinute|" + seconds);
        return text("getDateFormatHourMinute");
    }
}
