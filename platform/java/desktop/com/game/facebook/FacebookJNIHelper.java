package com.game.facebook;

// The desktop has no Facebook: a scripted account stands in for it, so the host can log in
// "through Facebook" against a test web service. The account comes from system properties
// (the host passes its --facebook option on as these):
//   quintara.facebook.id, .token, .name, .gender, and .outcome ("success" or "failure"; by default
//   success when an id is given, failure otherwise).
public final class FacebookJNIHelper {
    private FacebookJNIHelper() {}

    public static native void nativeOnLoginSuccess();
    public static native void nativeOnLoginFailed();
    public static native void nativeOnSessionClosed();
    public static native void nativeOnShareDialogSuccess();
    public static native void nativeOnShareDialogFailed();
    public static native void nativeOnShareDialogCancelled();
    public static native void nativeOnPostAppRequestSuccess();
    public static native void nativeOnPostAppRequestFailed();
    public static native void nativeOnPostAppRequestCancelled();

    private static String property(String key) {
        return System.getProperty("quintara.facebook." + key, "");
    }

    public static String getToken() { return property("token"); }
    public static String getId() { return property("id"); }
    public static String getName() { return property("name"); }
    public static String getGender() { return property("gender"); }
    public static String getPictureUrl() { return ""; }
    public static String[] getFriendIds() { return new String[0]; }
    public static String[] getFriendNames() { return new String[0]; }
    public static String[] getFriendGenders() { return new String[0]; }
    public static String[] getFriendPictureUrls() { return new String[0]; }

    // The platform answers later, from its own thread.
    public static void login() {
        String outcome = property("outcome");
        if (outcome.isEmpty()) {
            outcome = getId().isEmpty() ? "failure" : "success";
        }
        final boolean success = outcome.equals("success");
        new Thread(() -> {
            if (success) {
                nativeOnLoginSuccess();
            } else {
                nativeOnLoginFailed();
            }
        }, "facebook-login").start();
    }

    public static void logout() {
        new Thread(FacebookJNIHelper::nativeOnSessionClosed, "facebook-logout").start();
    }

    public static void postShareDialog(String json) {}
    public static void postShareDialogWithLogin(String json) {}
    public static void postAppRequests(String json) {}
    public static void postAppRequestsWithLogin(String json) {}
}
