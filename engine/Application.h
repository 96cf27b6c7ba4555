#pragma once

#include <string>

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The system's application delegate derives from this. Constructing one makes it the instance the
// engine finds; the host then calls the hooks in the order of a launch.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // The device's language as a two-letter code ("en" until set).
    static void setCurrentLanguageCode(const std::string& code);
    static std::string getCurrentLanguageCode();
    // The same test as comparing getCurrentLanguageCode(), without a copy: asked per picture.
    static bool isCurrentLanguage(const char* code);
};

} // namespace engine
