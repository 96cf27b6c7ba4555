#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference per autorelease() call until the end of the frame (Director::mainLoop).
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Drops every held reference; objects autoreleased while clearing wait for the next clear.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> objects_;
};

} // namespace engine
