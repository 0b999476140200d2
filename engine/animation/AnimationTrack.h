#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {

class Transform;

// One animated property of one object inside an animated hierarchy, as keys over the clip's time. The
// object is found by a path from the animated root ("" is the root itself, "Arm/Hand" a grandchild).
// Positions, angles, scales and colours interpolate linearly between keys; sprites, attachments and the
// active flag switch at their key. Before the first key and after the last the end keys hold.
class AnimationTrack {
public:
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale, SpriteColor, Sprite, Attachment, Active };

    struct Key {
        double time = 0.0;
        Vector3 vector;
        Color color;
        SpritePtr sprite;
        std::string attachment;  // a figure's skin entry, resolved by the figure
        bool active = true;
    };

    // Turns an attachment name on a part into the sprite to show (figures resolve through their skin).
    using AttachmentResolver = std::function<SpritePtr(std::string_view part, std::string_view attachment)>;

    static AnimationTrack Position(std::string path, std::vector<std::pair<double, Vector3>> keys);
    static AnimationTrack Rotation(std::string path, std::vector<std::pair<double, float>> degreesZ);
    static AnimationTrack Scale(std::string path, std::vector<std::pair<double, Vector3>> keys);
    static AnimationTrack Tint(std::string path, std::vector<std::pair<double, Color>> keys);
    static AnimationTrack Sprites(std::string path, std::vector<std::pair<double, SpritePtr>> keys);
    static AnimationTrack Attachments(std::string path, std::vector<std::pair<double, std::string>> keys);
    static AnimationTrack Active(std::string path, std::vector<std::pair<double, bool>> keys);

    AnimationTrack(std::string path, Property property, std::vector<Key> keys);

    const std::string& Path() const { return path_; }
    Property GetProperty() const { return property_; }
    const std::vector<Key>& Keys() const { return keys_; }
    // Time of the last key.
    double EndTime() const;

    // Writes the value at `time` onto the track's object under `root`; a missing object or sprite
    // renderer is skipped (the clip logs it once).
    bool Apply(Transform& root, double time, const AttachmentResolver* resolver) const;

private:
    // Index of the last key at or before `time` (0 before the first).
    std::size_t KeyAtOrBefore(double time) const;
    float Blend(double time, std::size_t& index) const;

    std::string path_;
    Property property_;
    std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine
