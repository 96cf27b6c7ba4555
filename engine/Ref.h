#pragma once

#include <utility>

namespace engine {

// Intrusive reference count. A new object starts with one reference, owned by whoever made it;
// autorelease() hands that reference to the pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned int referenceCount_ = 1;
};

// Two-step construction: runs `init` on a fresh object and hands it to the pool, or deletes it and
// returns nullptr when `init` fails.
template <typename T, typename Init>
T* createWith(T* object, Init&& init) {
    if (object != nullptr && std::forward<Init>(init)(*object)) {
        object->autorelease();
        return object;
    }
    if (object != nullptr) {
        object->release();
    }
    return nullptr;
}

template <typename T>
T* create() {
    return createWith(new T(), [](T& object) { return object.init(); });
}

} // namespace engine
