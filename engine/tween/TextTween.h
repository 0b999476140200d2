#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tween.h"

namespace engine {

// Text revealed letter by letter: letter k of `end` (counted in UTF-8 characters) appears at k/n of the
// way; while the start text is longer, its remaining letters stay after the revealed part.
class TextTween final : public Tween {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;

    TextTween(Getter getter, Setter setter, std::string end, double duration);

    // The text shown at eased factor f, from `start` to `end`.
    static std::string Reveal(const std::string& start, const std::string& end, double f);

protected:
    void Startup() override;
    void Render(int loop, double position, bool inLoopDelay, bool forward, bool fire) override;

private:
    Getter getter_;
    Setter setter_;
    std::string start_;
    std::string end_;
};

}  // namespace engine
