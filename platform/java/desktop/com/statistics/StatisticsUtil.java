package com.statistics;

import com.tarnwick.jni.Utils;

// The desktop's statistics facts: the device id of the device services, the machine and Java
// versions as the device information. A desktop has no advertising id or install referrer.
public final class StatisticsUtil {
    private static final String PACKAGE_NAME = "com.tarnwick.quintara";
    private static final String VERSION_NAME = "1.0";

    private StatisticsUtil() {}

    public static native void updateChannel(String channel);
    public static native void endAfterClear();
    public static native void onExit();
    public static native void onFetchAdid(String adid);

    public static String getUUID() { return Utils.getDeviceId(); }

    public static String getDeviceInfo() {
        return System.getProperty("os.name") + " " + System.getProperty("os.version") + " / Java "
            + System.getProperty("java.version");
    }

    public static String getPackageName() { return PACKAGE_NAME; }

    public static int getVersionCode() { return Utils.getVersionCode(); }

    public static String getVersionName() { return VERSION_NAME; }

    public static void checkReferrerAfterInit() {}

    public static void getAdid() {}
}
