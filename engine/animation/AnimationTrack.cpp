/*
 * Builds keyed tracks and writes their value at a given time onto an object. The named factories
 * put typed pairs into the one Key struct, filling just the field that their property uses, and
 * the constructor sorts the keys. Apply then finds the object, asks Blend for the key pair and the
 * fraction between them, and sets the property. KeyAtOrBefore searches by halves, so it depends on
 * the sorted order.
 */
#include "AnimationTrack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Shared by the factories: `fill` stores the value in the field its track uses, and the other
// fields of the key keep their defaults. The values are taken by value so that sprites and strings
// can be moved on.
template <class T, class Fill>
std::vector<AnimationTrack::Key> MakeKeys(std::vector<std::pair<double, T>> values, Fill fill) {
    std::vector<AnimationTrack::Key> keys;
    keys.reserve(values.size());
    for (auto& [time, value] : values) {
        AnimationTrack::Key key;
        key.time = time;
        fill(key, std::move(value));
        keys.push_back(std::move(key));
    }
    return keys;
}

Transform* Resolve(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

AnimationTrack::AnimationTrack(std::string path, Property property, std::vector<Key> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {
    // Stable, so keys with the same time stay in the order given. That lets two keys at one time
    // make a jump: the first ends the blend before it, the second holds from that time on.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationTrack AnimationTrack::Position(std::string path, std::vector<std::pair<double, Vector3>> keys) {
    return {std::move(path), Property::LocalPosition,
            MakeKeys(std::move(keys), [](Key& k, Vector3 v) { k.vector = v; })};
}

AnimationTrack AnimationTrack::Rotation(std::string path, std::vector<std::pair<double, float>> degreesZ) {
    // Only the z angle is keyed; x and y are written as 0, so a rotation track overwrites any tilt
    // the object had.
    return {std::move(path), Property::LocalEulerAngles, MakeKeys(std::move(degreesZ), [](Key& k, float z) {
                k.vector = {0, 0, z};
            })};
}

AnimationTrack AnimationTrack::Scale(std::string path, std::vector<std::pair<double, Vector3>> keys) {
    return {std::move(path), Property::LocalScale, MakeKeys(std::move(keys), [](Key& k, Vector3 v) { k.vector = v; })};
}

AnimationTrack AnimationTrack::Tint(std::string path, std::vector<std::pair<double, Color>> keys) {
    return {std::move(path), Property::SpriteColor, MakeKeys(std::move(keys), [](Key& k, Color c) { k.color = c; })};
}

AnimationTrack AnimationTrack::Sprites(std::string path, std::vector<std::pair<double, SpritePtr>> keys) {
    return {std::move(path), Property::Sprite,
            MakeKeys(std::move(keys), [](Key& k, SpritePtr s) { k.sprite = std::move(s); })};
}

AnimationTrack AnimationTrack::Attachments(std::string path, std::vector<std::pair<double, std::string>> keys) {
    return {std::move(path), Property::Attachment,
            MakeKeys(std::move(keys), [](Key& k, std::string a) { k.attachment = std::move(a); })};
}

AnimationTrack AnimationTrack::Active(std::string path, std::vector<std::pair<double, bool>> keys) {
    return {std::move(path), Property::Active, MakeKeys(std::move(keys), [](Key& k, bool on) { k.active = on; })};
}

double AnimationTrack::EndTime() const { return keys_.empty() ? 0.0 : keys_.back().time; }

std::size_t AnimationTrack::KeyAtOrBefore(double time) const {
    // Finds the first key later than `time` and steps back one. With keys at 0, 1 and 1, time 1
    // gives index 2, the later of the equal pair. An empty list also gives 0, which is no valid
    // index, so Apply leaves before it gets here.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key& k) { return t < k.time; });
    return after == keys_.begin() ? 0 : static_cast<std::size_t>(after - keys_.begin()) - 1;
}

// Sets `index` to the key to start from and returns how far `time` has gone towards the next one.
// Keys at 1 and 3 with time 1.5 give index 0 and 0.25. Before the first key and from the last one
// on it returns 0, so the end key's value holds.
float AnimationTrack::Blend(double time, std::size_t& index) const {
    index = KeyAtOrBefore(time);
    if (index + 1 >= keys_.size() || time <= keys_[index].time) return 0.0f;
    const double span = keys_[index + 1].time - keys_[index].time;
    return span <= 0.0 ? 1.0f : static_cast<float>((time - keys_[index].time) / span);
}

bool AnimationTrack::Apply(Transform& root, double time, const AttachmentResolver* resolver) const {
    // A track without keys has nothing to write and counts as done. False is kept for a missing
    // object or renderer, which the clip reports through `missing`.
    if (keys_.empty()) return true;
    Transform* target = Resolve(root, path_);
    if (!target) return false;
    std::size_t i = 0;
    const float t = Blend(time, i);
    const Key& a = keys_[i];
    // At the last key there is no next one, so b becomes the same key as a.
    const Key& b = keys_[std::min(i + 1, keys_.size() - 1)];
    switch (property_) {
        case Property::LocalPosition:
            target->SetLocalPosition(Vector3::Lerp(a.vector, b.vector, t));
            return true;
        case Property::LocalEulerAngles:
            // Angles blend as plain numbers, not along the shorter way round: from 350 to 10 the
            // halfway pose is 180. Key 370 in place of 10 to turn on through 360.
            target->SetLocalEulerAngles(Vector3::Lerp(a.vector, b.vector, t));
            return true;
        case Property::LocalScale:
            target->SetLocalScale(Vector3::Lerp(a.vector, b.vector, t));
            return true;
        case Property::Active:
            // Switching properties take key a alone and ignore t. The comparison leaves out
            // SetActive calls that would change nothing.
            if (target->GetGameObject()->ActiveSelf() != a.active) target->GetGameObject()->SetActive(a.active);
            return true;
        default:
            break;
    }
    // Looked up after the first switch, so that transform and active tracks also work on objects
    // that have no sprite renderer.
    auto* renderer = target->GetComponent<SpriteRenderer>();
    if (!renderer) return false;
    switch (property_) {
        case Property::SpriteColor:
            renderer->SetColor(Color::Lerp(a.color, b.color, t));
            break;
        case Property::Sprite:
            if (renderer->GetSprite() != a.sprite) renderer->SetSprite(a.sprite);
            break;
        case Property::Attachment:
            // Without a resolver the name cannot become a sprite, so the current one stays and the
            // track still counts as applied. With one, the sprite found is set even when it is
            // null.
            if (resolver) {
                SpritePtr sprite = (*resolver)(target->GetGameObject()->Name(), a.attachment);
                if (renderer->GetSprite() != sprite) renderer->SetSprite(std::move(sprite));
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
