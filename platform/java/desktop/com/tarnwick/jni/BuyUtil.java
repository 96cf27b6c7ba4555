package com.tarnwick.jni;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import java.util.Properties;
import java.util.UUID;
import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;

// The desktop's billing: a purchase completes at once and is delivered, signed, from a thread of its
// own, as the platform does. Purchases stay unconfirmed until the server has verified them and are
// delivered again at initPurchase, also after a restart (they are kept under the data folder). The
// signing key is the "quintara.billing.key" property or the QUINTARA_BILLING_KEY environment; without
// one nothing is sold.
public final class BuyUtil {
    private BuyUtil() {}

    public static native void verifyPurchase(String purchaseData, String signature);

    private static final Object lock = new Object();

    private static void log(String text) {
        System.err.println("I/BuyUtil: " + text);
    }

    private static String key() {
        String key = System.getProperty("quintara.billing.key");
        return key != null ? key : System.getenv("QUINTARA_BILLING_KEY");
    }

    private static File store() {
        String data = System.getProperty("quintara.data", System.getProperty("user.home") + "/.local/share/quintara");
        return new File(data, "billing.properties");
    }

    private static Properties load() {
        Properties unconfirmed = new Properties();
        File file = store();
        if (file.isFile()) {
            try (InputStream in = new FileInputStream(file)) {
                unconfirmed.load(in);
            } catch (IOException e) {
                log("unconfirmed purchases unreadable: " + e.getMessage());
            }
        }
        return unconfirmed;
    }

    private static void save(Properties unconfirmed) {
        File file = store();
        file.getParentFile().mkdirs();
        try (OutputStream out = new FileOutputStream(file)) {
            unconfirmed.store(out, "unconfirmed purchases: token -> purchase data");
        } catch (IOException e) {
            log("unconfirmed purchases not kept: " + e.getMessage());
        }
    }

    static String sign(String key, String data) throws GeneralSecurityException {
        Mac mac = Mac.getInstance("HmacSHA256");
        mac.init(new SecretKeySpec(key.getBytes(StandardCharsets.UTF_8), "HmacSHA256"));
        return Base64.getEncoder().encodeToString(mac.doFinal(data.getBytes(StandardCharsets.UTF_8)));
    }

    private static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') {
                out.append('\\').append(c);
            } else if (c < 0x20) {
                out.append(String.format("\\u%04x", (int) c));
            } else {
                out.append(c);
            }
        }
        return out.append('"').toString();
    }

    private static void deliver(final List<String> purchases) {
        final String key = key();
        if (key == null || key.isEmpty() || purchases.isEmpty()) {
            return;
        }
        Thread thread = new Thread(new Runnable() {
            @Override
            public void run() {
                for (String data : purchases) {
                    try {
                        verifyPurchase(data, sign(key, data));
                    } catch (GeneralSecurityException e) {
                        log("purchase not signed: " + e.getMessage());
                    }
                }
            }
        }, "billing");
        thread.start();
    }

    public static void buyItem(String productId, String userId) {
        String key = key();
        if (key == null || key.isEmpty()) {
            log("no billing key set; " + productId + " not sold");
            return;
        }
        String token = UUID.randomUUID().toString();
        String data = "{\"orderId\":" + quote("desktop." + token) + ",\"productId\":" + quote(productId)
            + ",\"userId\":" + quote(userId) + ",\"purchaseToken\":" + quote(token)
            + ",\"purchaseTime\":" + System.currentTimeMillis() + "}";
        synchronized (lock) {
            Properties unconfirmed = load();
            unconfirmed.setProperty(token, data);
            save(unconfirmed);
        }
        List<String> one = new ArrayList<>();
        one.add(data);
        deliver(one);
    }

    public static void initPurchase() {
        List<String> again = new ArrayList<>();
        synchronized (lock) {
            Properties unconfirmed = load();
            for (String token : unconfirmed.stringPropertyNames()) {
                again.add(unconfirmed.getProperty(token));
            }
        }
        deliver(again);
    }

    public static void confirmPurchaseOnline(String productId, String token) {
        synchronized (lock) {
            Properties unconfirmed = load();
            if (unconfirmed.remove(token) != null) {
                save(unconfirmed);
            }
        }
        log("purchase of " + productId + " confirmed");
    }
}
