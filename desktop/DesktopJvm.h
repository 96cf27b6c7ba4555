#pragma once

#include <string>
#include <vector>

// The JVM of the desktop host, with the desktop version of the app's Java classes on its class
// path. It loads the native library the way the app's activity does, so the library receives the
// VM through its load hook. Only one VM can exist in a process.
class DesktopJvm {
public:
    // False (after a log line) when the VM or the Java side could not be brought up.
    // Each of properties is "key=value", set as a Java system property.
    static bool start(const std::string& classPath, const std::string& dataFolder, const std::string& libraryPath,
                      const std::vector<std::string>& properties);
    // True once after the Java side asked for the quit question, which the host shows in its window.
    static bool takeQuitQuestion();
    // The answer "yes": the Java side's exit call, as the phone's question makes it.
    static void exitGame();
};
