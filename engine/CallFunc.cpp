#include "engine/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createWith(new CallFunc(), [&](CallFunc& action) {
        action.function_ = std::move(function);
        return true;
    });
}

void CallFunc::update(float /*t*/) {
    if (function_) {
        // A copy: the function may stop the action that holds it.
        std::function<void()> function = function_;
        function();
    }
}

} // namespace engine
