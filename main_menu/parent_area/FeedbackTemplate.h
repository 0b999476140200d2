#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The look of the feedback form: a dimmed screen, the rating page (later, help us) and the suggestion page
// with the message field and Send. Made hidden.
class FeedbackTemplate {
public:
    static engine::GameObject* Build(engine::Transform* parent);
};
