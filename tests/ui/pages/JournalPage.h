#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ui/pages/Page.h"

namespace testsupport {

// A page that writes "<label>+" when it opens and "<label>-" when it closes to a shared journal. Its root
// is a closed child object; the two flags are those a scene would place.
class JournalPage : public Kestrelwood::Common::Page {
public:
    JournalPage(std::vector<std::string>& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    static JournalPage* Make(std::vector<std::string>& journal, const std::string& label, bool hidesPrevious = true,
                             bool stackable = true) {
        engine::GameObject* object = engine::GameObject::Create(label);
        engine::GameObject* root = engine::GameObject::Create(label + "Root", object->GetTransform());
        root->SetActive(false);
        auto* page = object->AddComponent<JournalPage>(journal, label);
        page->SetPanelRoot(root);
        page->SetCanHidePreviousPanel(hidesPrevious);
        page->SetIsStackable(stackable);
        return page;
    }

    void OnPageOpened() override {
        Page::OnPageOpened();
        journal_->push_back(label_ + "+");
    }
    void OnPageClosed() override {
        Page::OnPageClosed();
        journal_->push_back(label_ + "-");
    }
    const std::string& Label() const { return label_; }

private:
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace testsupport
