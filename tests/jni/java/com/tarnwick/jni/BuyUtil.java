package com.tarnwick.jni;

import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.util.ArrayList;
import java.util.Base64;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;

// The test suite's billing side: records every call, completes a purchase at once and delivers it,
// signed with the test's key, from a thread of its own; keeps it unconfirmed until
// confirmPurchaseOnline and delivers the unconfirmed ones again at initPurchase.
public class BuyUtil implements Runnable {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> unconfirmed = new LinkedHashMap<>();
    private static final List<Thread> deliveries = new ArrayList<>();
    private static String key = "";
    private static int counter = 0;

    public static native void verifyPurchase(String purchaseData, String signature);

    // ---- Test controls ----
    public static synchronized String[] takeCalls() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static void reset() throws InterruptedException {
        joinDeliveries();
        synchronized (BuyUtil.class) {
            calls.clear();
            unconfirmed.clear();
            key = "";
        }
    }

    public static synchronized void setKey(String value) { key = value; }

    public static synchronized int unconfirmedCount() { return unconfirmed.size(); }

    // Waits for every delivery thread started so far.
    public static void joinDeliveries() throws InterruptedException {
        while (true) {
            Thread thread;
            synchronized (BuyUtil.class) {
                if (deliveries.isEmpty()) {
                    return;
                }
                thread = deliveries.remove(0);
            }
            thread.join();
        }
    }

    // Several Java threads deliver purchases of this user at the same moment.
    public static void deliverFromThreads(String productId, String userId, int threads) {
        List<String> purchases = new ArrayList<>();
        for (int i = 0; i < threads; ++i) {
            purchases.add(newPurchase(productId, userId));
        }
        for (String data : purchases) {
            List<String> one = new ArrayList<>();
            one.add(data);
            deliver(one);
        }
    }

    // ---- What the app's Java class offers ----
    public static void buyItem(String productId, String userId) {
        record("buyItem|" + productId + "|" + userId);
        List<String> one = new ArrayList<>();
        one.add(newPurchase(productId, userId));
        deliver(one);
    }

    public static void initPurchase() {
        record("initPurchase");
        List<String> again;
        synchronized (BuyUtil.class) {
            again = new ArrayList<>(unconfirmed.values());
        }
        deliver(again);
    }

    public static void confirmPurchaseOnline(String productId, String token) {
        record("confirmPurchaseOnline|" + productId + "|" + token);
        synchronized (BuyUtil.class) {
            unconfirmed.remove(token);
        }
    }

    private static synchronized void record(String call) { calls.add(call); }

    private static synchronized String newPurchase(String productId, String userId) {
        String token = "token-" + (++counter);
        String data = "{\"orderId\":\"order-" + counter + "\",\"productId\":\"" + productId + "\",\"userId\":\""
            + userId + "\",\"purchaseToken\":\"" + token + "\"}";
        unconfirmed.put(token, data);
        return data;
    }

    static String sign(String key, String data) throws GeneralSecurityException {
        Mac mac = Mac.getInstance("HmacSHA256");
        mac.init(new SecretKeySpec(key.getBytes(StandardCharsets.UTF_8), "HmacSHA256"));
        return Base64.getEncoder().encodeToString(mac.doFinal(data.getBytes(StandardCharsets.UTF_8)));
    }

    private static void deliver(List<String> purchases) {
        if (purchases.isEmpty()) {
            return;
        }
        Thread thread = new Thread(new BuyUtil(purchases), "billing");
        synchronized (BuyUtil.class) {
            deliveries.add(thread);
        }
        thread.start();
    }

    private final List<String> purchases;

    private BuyUtil(List<String> purchases) { this.purchases = purchases; }

    @Override
    public void run() {
        String signingKey;
        synchronized (BuyUtil.class) {
            signingKey = key;
        }
        for (String data : purchases) {
            try {
                verifyPurchase(data, sign(signingKey, data));
            } catch (GeneralSecurityException e) {
                throw new IllegalStateException(e);
            }
        }
    }
}
