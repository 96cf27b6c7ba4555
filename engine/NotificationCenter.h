#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

namespace engine {

// Named, synchronous notifications: every observer of a name runs inside the post, in the order it
// was added. A post may carry one typed value; observers copy what they keep.
class NotificationCenter {
public:
    // A position in a list (a touched row, for instance), kept apart from plain numbers.
    struct Index {
        std::size_t value = 0;
        bool operator==(const Index& other) const { return value == other.value; }
    };
    // An object the poster keeps alive until the post returns (a finished job, for instance).
    // Observers read it during the post only; as<T>() is null unless it was made from a T.
    struct Object {
        const void* value = nullptr;
        const std::type_info* type = nullptr;
        template <typename T>
        static Object of(const T* object) { return Object{object, &typeid(T)}; }
        template <typename T>
        const T* as() const { return type != nullptr && *type == typeid(T) ? static_cast<const T*>(value) : nullptr; }
        bool operator==(const Object& other) const { return value == other.value && type == other.type; }
    };
    using Payload = std::variant<std::monostate, int, std::string, Index, Object>;
    using Callback = std::function<void(const Payload& payload)>;
    // The observer's identity; it is compared, never dereferenced.
    using Target = const void*;

    static NotificationCenter* getInstance();

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // A target observes a name at most once; a second add for the same pair is ignored.
    void addObserver(Target target, Callback callback, const std::string& name);
    void removeObserver(Target target, const std::string& name);
    void removeAllObservers(Target target);

    // Observers added during a post first hear the next post; observers removed during a post
    // are not called after their removal.
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, const Payload& payload);

    bool hasObserver(Target target, const std::string& name) const;

private:
    struct Observer {
        Target target;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    using ObserverPtr = std::shared_ptr<Observer>;

    mutable std::mutex mutex_;
    std::vector<ObserverPtr> observers_;
};

} // namespace engine
