/*
 * Keeps the current application instance, the GL context attributes and the language code in one
 * process-wide state. Each access takes the same mutex, and the getters for attributes and
 * language return copies, since a reference would be read after the lock is gone.
 */
#include "engine/Application.h"

#include <mutex>

namespace engine {
namespace {

struct ApplicationState {
    std::mutex mutex;
    Application* instance = nullptr;
    GLContextAttrs attrs;
    std::string languageCode = "en";
};

ApplicationState& state() {
    // Allocated on first use and never deleted, so the mutex still works for destructors that run
    // at program exit.
    static ApplicationState* shared = new ApplicationState();
    return *shared;
}

} // namespace

Application::Application() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().instance = this;
}

Application::~Application() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // An older instance destroyed after a newer one was constructed must leave the newer one
    // registered.
    if (state().instance == this) {
        state().instance = nullptr;
    }
}

Application* Application::getInstance() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().instance;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().attrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().attrs;
}

void Application::setCurrentLanguageCode(const std::string& code) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().languageCode = code;
}

bool Application::isCurrentLanguage(const char* code) {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().languageCode == code;
}

std::string Application::getCurrentLanguageCode() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().languageCode;
}

} // namespace engine
