#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "main_menu/category_hub/Activities.h"
#include "main_menu/category_hub/CategoryHubData.h"
#include "ui/pages/Page.h"

class MerrowinActivityType;

// A category page of the hub: the buttons of its games, laid out by the hub's layout record when the page
// opens. A button tap clicks, shows the button's loading overlay, logs and pulses the button; when the
// pulse ends the first selection of the page loads its game, with the load shown on the button's loader.
// Later taps on the page still click and pulse, but a page starts one game at most.
class CategoryPanel : public Kestrelwood::Common::Page {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr double kPulseSeconds = 0.2;

    // Set in the scene.
    Merrowin::Constants::Activities category = Merrowin::Constants::Activities::NONE;
    std::vector<engine::Ref<MerrowinActivityType>> listOfSubActivity;
    // One per button; its parent is the button's loading overlay and its image fill the load progress.
    std::vector<engine::Ref<engine::GameObject>> Loader;
    bool clickedSubActivity = false;

    void OnPageClosed() override;
    void OnPageOpened() override;

    // The handler of the button at `index` of this page's rows.
    void OnButtonClicked(int index);
    void CompleteClick(const std::string& name);
    void TimeDelayToPlayMenu(const std::string& value);

    // This page's rows of the button table, in index order.
    std::vector<const CategoryHubData::Button*> Rows() const;

protected:
    void PlayMenuNavigationSound() override;

private:
    void Pulse(int index, std::string name);
};
