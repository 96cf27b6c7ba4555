package com.tarnwick.desktop;

// What the app's activity does on a phone before the game starts: load the native library, which
// hands the VM over to it.
public final class AppShell {
    private AppShell() {}

    // Bound by the host: it asks its quit question in the game's window.
    public static native void askToQuit();

    public static void load(String libraryPath) {
        System.load(libraryPath);
    }
}
