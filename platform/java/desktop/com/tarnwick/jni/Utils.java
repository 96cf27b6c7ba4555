package com.tarnwick.jni;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.text.DateFormat;
import java.text.SimpleDateFormat;
import java.util.Date;
import java.util.Properties;
import java.util.UUID;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

// The desktop's version of the app's device services. Storage lives under the user's data folder
// (the host passes it as the "quintara.data" property); what a phone would show or do (toasts,
// vibration, the store page, mail, offer walls, purchases) becomes a log line.
public final class Utils {
    private static final String APP_FOLDER = "tarnwick/Quintara/";
    private static final int VERSION_CODE = 1;

    private Utils() {}

    public static native void setDevicedId(String id);
    public static native String getDevicedId();
    public static native void setLoginType(int type);
    public static native int getLoginType();
    public static native void setHaveBind(boolean bound);
    public static native boolean getHaveBind();
    public static native void exitGame();

    static void log(String text) {
        System.err.println("I/Utils: " + text);
    }

    private static File storageRoot() {
        String data = System.getProperty("quintara.data", System.getProperty("user.home") + "/.local/share/quintara");
        return new File(data, "sdcard");
    }

    private static File loginCopy() {
        return new File(new File(storageRoot(), APP_FOLDER), "login.properties");
    }

    public static String getDeviceId() {
        File file = new File(storageRoot(), "device_id");
        try {
            if (file.isFile()) {
                return new String(java.nio.file.Files.readAllBytes(file.toPath()), "UTF-8").trim();
            }
            file.getParentFile().mkdirs();
            String id = UUID.randomUUID().toString();
            java.nio.file.Files.write(file.toPath(), id.getBytes("UTF-8"));
            return id;
        } catch (IOException e) {
            log("device id not kept: " + e.getMessage());
            return "";
        }
    }

    public static String getExternalPath() {
        return storageRoot().getPath() + "/";
    }

    // The folders arrive as a JSON object of names; each is made under the app folder.
    public static void mkAllDirs(String json) {
        File app = new File(storageRoot(), APP_FOLDER);
        Matcher folder = Pattern.compile("\"[^\"]*\"\\s*:\\s*\"([^\"]*)\"").matcher(json);
        while (folder.find()) {
            File dir = new File(app, folder.group(1));
            if (!dir.isDirectory() && !dir.mkdirs()) {
                log("could not create " + dir);
            }
        }
    }

    public static void vibrate() { log("vibrate"); }
    public static void rate() { log("open the store page"); }
    public static void showToast(String text, float duration) { log("toast (" + duration + " s): " + text); }
    public static void contactus(String body, String subject, String title, String address) {
        log("support mail to " + address + ": " + subject);
    }
    public static String getModel() { return System.getProperty("os.name", ""); }
    public static String getFirmwareVersion() { return System.getProperty("os.version", ""); }
    public static int getVersionCode() { return VERSION_CODE; }

    public static void readSDCard() {
        Properties login = new Properties();
        try (InputStream in = new FileInputStream(loginCopy())) {
            login.load(in);
        } catch (IOException e) {
            return;
        }
        setDevicedId(login.getProperty("deviceId", ""));
        setLoginType(Integer.parseInt(login.getProperty("loginType", "0")));
        setHaveBind(Boolean.parseBoolean(login.getProperty("bind", "false")));
    }

    public static void saveSDCard() {
        Properties login = new Properties();
        login.setProperty("deviceId", getDevicedId());
        login.setProperty("loginType", Integer.toString(getLoginType()));
        login.setProperty("bind", Boolean.toString(getHaveBind()));
        File file = loginCopy();
        file.getParentFile().mkdirs();
        try (OutputStream out = new FileOutputStream(file)) {
            login.store(out, null);
        } catch (IOException e) {
            log("login data not saved: " + e.getMessage());
        }
    }

    // The question cannot be drawn from here: the host shows it in its window, and its "Yes" comes
    // back through exitGame.
    public static void showExit() {
        log("exit question");
        com.tarnwick.desktop.AppShell.askToQuit();
    }

    public static void showofferWall() { log("offer wall"); }
    public static void setTapjoyUserId(String id) { log("offer wall user"); }
    public static String getReferrer() { return ""; }
    public static void setOfferWallUserId(String id) { log("offer wall user"); }
    public static void showOfferWallDialog() { log("offer wall dialog"); }
    public static void appLovinPay(String json) { log("purchase report"); }
    public static void appsFlyerPurchase(String json) { log("purchase report"); }

    private static String format(DateFormat format, int seconds) {
        return format.format(new Date(seconds * 1000L));
    }

    public static String getDateFormatShort(int seconds) {
        return format(new SimpleDateFormat("MM/dd"), seconds);
    }

    public static String getDateFormatNormal(int seconds) {
        return format(new SimpleDateFormat("yyyy/MM/dd"), seconds);
    }

    public static String getDateFormatHourMinute(int seconds) {
        return format(new SimpleDateFormat("HH:mm"), seconds);
    }
}
