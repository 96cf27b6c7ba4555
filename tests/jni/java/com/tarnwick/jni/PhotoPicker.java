package com.tarnwick.jni;

// Stand-in photo picker: records the selector texts and reports a saved photo from a Java thread,
// as the real picker does once the user has chosen.
public class PhotoPicker {
    public static native void uploadSuccess();

    public static void showSelector(String json) throws InterruptedException {
        Utils.recordFromPicker("showSelector|" + json);
        Utils.onJavaThread("uploadSuccess");
    }
}
