package com.tarnwick.jni;

// The desktop has no photo chooser: the request is logged and no photo is reported.
public final class PhotoPicker {
    private PhotoPicker() {}

    public static native void uploadSuccess();

    public static void showSelector(String json) {
        Utils.log("photo chooser asked for");
    }
}
