#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace engine {

// Identity of one entry in an event's handler list: a target and a method, a function, or a token.
// std::function cannot be compared, so removal goes by this key.
class HandlerKey {
public:
    HandlerKey() = default;

    template <class T, class Method>
    static HandlerKey ForMethod(const T* target, Method method) {
        static_assert(sizeof(Method) <= sizeof(std::array<unsigned char, 16>));
        HandlerKey key;
        key.target_ = target;
        std::memcpy(key.method_.data(), &method, sizeof(Method));
        return key;
    }
    template <class Function>
    static HandlerKey ForFunction(Function* function) {
        HandlerKey key;
        key.target_ = reinterpret_cast<const void*>(function);
        return key;
    }
    static HandlerKey ForToken(std::uint64_t token) {
        HandlerKey key;
        key.token_ = token;
        return key;
    }
    static HandlerKey NewToken() {
        static std::uint64_t next = 1;
        return ForToken(next++);
    }

    bool operator==(const HandlerKey&) const = default;

private:
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    std::uint64_t token_ = 0;
};

}  // namespace engine
