package com.game.facebook;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// The test suite's stand-in Facebook helper: records every call with its argument, answers the
// getters with what the test set, and reports login and logout outcomes from a Java thread as the
// real helper does once the platform has answered.
public class FacebookJNIHelper implements Runnable {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Map<String, String[]> lists = new HashMap<>();
    // "success", "failure" or "none" (the platform never answers).
    private static String loginOutcome = "none";
    // "closed" (the session-closed callback follows) or "none" (the platform never answers).
    private static String logoutOutcome = "closed";

    public static native void nativeOnLoginSuccess();
    public static native void nativeOnLoginFailed();
    public static native void nativeOnSessionClosed();
    public static native void nativeOnShareDialogSuccess();
    public static native void nativeOnShareDialogFailed();
    public static native void nativeOnShareDialogCancelled();
    public static native void nativeOnPostAppRequestSuccess();
    public static native void nativeOnPostAppRequestFailed();
    public static native void nativeOnPostAppRequestCancelled();

    // ---- Test controls ----
    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static synchronized void answer(String method, String value) { answers.put(method, value); }

    // Elements separated by '|'; an element "<null>" is a null entry.
    public static synchronized void answerList(String method, String joined) {
        String[] parts = joined.isEmpty() ? new String[0] : joined.split("\\|", -1);
        for (int i = 0; i < parts.length; ++i) {
            if (parts[i].equals("<null>")) {
                parts[i] = null;
            }
        }
        lists.put(method, parts);
    }

    public static synchronized void setLoginOutcome(String outcome) { loginOutcome = outcome; }

    public static synchronized void setLogoutOutcome(String outcome) { logoutOutcome = outcome; }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        lists.clear();
        loginOutcome = "none";
        logoutOutcome = "closed";
    }

    // Runs one native callback on a fresh Java thread and waits for it.
    public static void onJavaThread(String what) throws InterruptedException {
        Thread thread = new Thread(new FacebookJNIHelper(what), "facebook-callback");
        thread.start();
        thread.join();
    }

    // ---- What the library calls ----
    public static String getToken() { return text("getToken"); }
    public static String getId() { return text("getId"); }
    public static String getName() { return text("getName"); }
    public static String getGender() { return text("getGender"); }
    public static String getPictureUrl() { return text("getPictureUrl"); }
    public static String[] getFriendIds() { return list("getFriendIds"); }
    public static String[] getFriendNames() { return list("getFriendNames"); }
    public static String[] getFriendGenders() { return list("getFriendGenders"); }
    public static String[] getFriendPictureUrls() { return list("getFriendPictureUrls"); }

    public static void login() throws InterruptedException {
        record("login");
        String outcome = outcome();
        if (outcome.equals("success")) {
            onJavaThread("nativeOnLoginSuccess");
        } else if (outcome.equals("failure")) {
            onJavaThread("nativeOnLoginFailed");
        }
    }

    public static void logout() throws InterruptedException {
        record("logout");
        if (logoutOutcome().equals("closed")) {
            onJavaThread("nativeOnSessionClosed");
        }
    }

    public static void postShareDialog(String json) { record("postShareDialog|" + json); }
    public static void postShareDialogWithLogin(String json) { record("postShareDialogWithLogin|" + json); }
    public static void postAppRequests(String json) { record("postAppRequests|" + json); }
    public static void postAppRequestsWithLogin(String json) { record("postAppRequestsWithLogin|" + json); }

    private final String what;

    private FacebookJNIHelper(String what) { this.what = what; }

    @Override
    public void run() {
        switch (what) {
            case "nativeOnLoginSuccess": nativeOnLoginSuccess(); break;
            case "nativeOnLoginFailed": nativeOnLoginFailed(); break;
            case "nativeOnSessionClosed": nativeOnSessionClosed(); break;
            case "nativeOnShareDialogSuccess": nativeOnShareDialogSuccess(); break;
            case "nativeOnShareDialogFailed": nativeOnShareDialogFailed(); break;
            case "nativeOnShareDialogCancelled": nativeOnShareDialogCancelled(); break;
            case "nativeOnPostAppRequestSuccess": nativeOnPostAppRequestSuccess(); break;
            case "nativeOnPostAppRequestFailed": nativeOnPostAppRequestFailed(); break;
            case "nativeOnPostAppRequestCancelled": nativeOnPostAppRequestCancelled(); break;
            default: throw new IllegalArgumentException("no callback " + what);
        }
    }

    private static synchronized void record(String call) { calls.add(call); }

    private static synchronized String outcome() { return loginOutcome; }

    private static synchronized String logoutOutcome() { return logoutOutcome; }

    private static synchronized String text(String method) {
        record(method);
        String value = answers.get(method);
        return value == null ? "" : value;
    }

    private static synchronized String[] list(String method) {
        record(method);
        String[] value = lists.get(method);
        return value == null ? new String[0] : value.clone();
    }
}
