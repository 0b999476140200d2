#pragma once

#include <functional>
#include <utility>

#include "engine/core/HandlerKey.h"

// A callback field that several handlers share: a new handler goes in front of what the field held, and
// can later be taken out again by its key, wherever it sits in the chain.
template <class R, class... A>
class CallbackChain {
public:
    using Callback = std::function<R(A...)>;

    static Callback Prepend(engine::HandlerKey key, Callback handler, Callback rest) {
        return Link{key, std::move(handler), std::move(rest)};
    }
    static Callback Without(const Callback& chain, const engine::HandlerKey& key) {
        const Link* link = chain.template target<Link>();
        if (!link) return chain;
        if (link->key == key) return link->rest;
        Link copy = *link;
        copy.rest = Without(link->rest, key);
        return copy;
    }

private:
    struct Link {
        engine::HandlerKey key;
        Callback first;
        Callback rest;

        R operator()(A... args) const {
            if constexpr (std::is_void_v<R>) {
                first(args...);
                if (rest) rest(args...);
            } else {
                // A chain that answers gives the last handler's answer, as a multicast callback does.
                if (!rest) return first(args...);
                first(args...);
                return rest(args...);
            }
        }
    };
};
