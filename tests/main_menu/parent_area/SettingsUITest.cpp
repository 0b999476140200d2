/*
 * Tests the settings strip of the parents' area with its panels: stored switches, the parental
 * gate before it, the automatic close, languages, cache clearing, the looks of each edition and
 * app links. The fixture registers the gate's template and loads an empty scene; each test then
 * builds the strip itself, because some must first place a catalogue or choose an edition. The
 * strip opens only through its button, the gate and the right code, which OpenStrip does in that
 * order. Results are read from the live objects, from the save data in memory and from the record
 * loaded back.
 */
#include "main_menu/SettingsUI.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/cache/FileManager.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/state/LocalDataManager.h"
#include "foundation/utilities/Utilities.h"
#include "main_menu/ParentalLockSystem.h"
#include "main_menu/parent_area/AppIcon.h"
#include "main_menu/parent_area/LocalizationUI.h"
#include "main_menu/parent_area/OtherAppUI.h"
#include "main_menu/parent_area/ParentAreaBuilder.h"
#include "platform/Platform.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {

using AudioLayer = AudioController::EAudioLayer;

// At 60 frames a second this is 1.5 s.
constexpr long long kGateFrames = 90;  // the last right key to the success action, and a little more

// A file this process cannot delete until the guard ends: immutable when running as root (who may delete
// anything else), inside a read-only folder otherwise.
class UndeletableFile {
public:
    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // before it is locked. Missing parent folders are created first.
    explicit UndeletableFile(std::filesystem::path file) : file_(std::move(file)) {
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_) << "clip";
        // Root may delete in a read-only folder, so only the immutable flag holds the file there.
        // Setting it can fail, depending on the file system, and locked_ records the outcome.
        if (geteuid() == 0) {
            locked_ = SetImmutable(true);
        } else {
            // Removing a file needs write permission on its folder, not on the file. Read and
            // execute stay, so the file can still be seen. A failure here throws, so the next line
            // is reached only when the folder is locked.
            std::filesystem::permissions(file_.parent_path(),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            locked_ = true;
        }
    }
    // Takes the lock off again in the same way it was put on, so the file and its folder can be
    // removed later.
    ~UndeletableFile() {
        if (geteuid() == 0) {
            SetImmutable(false);
        } else {
            std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::owner_all);
        }
    }
    bool Locked() const { return locked_; }

private:
    // Reads the flags, changes one bit and writes them back, so the file's other flags are kept.
    // Returns true only if both calls succeed.
    bool SetImmutable(bool on) {
        // Opened for reading because an immutable file cannot be opened for writing, and the same
        // function has to lift the flag.
        const int fd = open(file_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Skipped when reading failed: flags would still hold 0 and writing it would clear the
        // others.
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::filesystem::path file_;
    bool locked_ = false;
};

class SettingsUITest : public testsupport::FoundationTest {
public:
    // The gate's template must be known before the first use of ParentalLockSystem::Instance, and
    // a scene must be loaded before objects are created in it.
    SettingsUITest() {
        engine::TemplateRegistry::Register(ParentalLockSystem::kTemplatePath, &ParentalLockSystem::BuildTemplate);
        engine::SceneRegistry::Register("Menu", [] {});
        world.Service<engine::SceneManager>().LoadScene("Menu");
        Step();
        LocalDataManager::Instance();
    }
    // Both are static and would otherwise reach into the next test, the back event with handlers
    // of destroyed panels.
    ~SettingsUITest() override {
        engine::TemplateRegistry::Unregister(ParentalLockSystem::kTemplatePath);
        HardwareInputManager::OnBack.Clear();
    }
    // Not part of the constructor, since a cached catalogue or the edition flag has to be in place
    // before the panels are set up.
    void Build() {
        auto* canvasObject = engine::RectTransform::CreateObject("Canvas", nullptr);
        canvasObject->AddComponent<engine::Canvas>();
        // Built hidden, as a scene builder does, so the panels' set-up sees their placed values.
        canvasObject->SetActive(false);
        settings = ParentAreaBuilder::Build(canvasObject->GetTransform());
        canvasObject->SetActive(true);
        Step(40);  // the first slide shut, 0.5 s after the first frame
    }
    // The live data by reference: tests also write to it, which does not save it.
    LocalSaveData& Save() { return LocalDataManager::Instance()->SaveData(); }
    void PassGate() {
        ParentalLockSystem* gate = ParentalLockSystem::Instance();
        // A copy, so the loop does not run over the gate's own list while the clicks are being
        // handled.
        const auto code = gate->currentPassword;
        for (int digit : code) gate->OnKeyPadClick(digit);
        Step(kGateFrames);
    }
    // The gate needs two frames to appear before its code can be read. The last 40 frames let the
    // strip slide out.
    void OpenStrip() {
        settings->OptionsSliderButton->OnClick().Invoke();
        Step(2);
        PassGate();
        Step(40);
    }
    // The strip rests at 0 when shut and moves to a negative x when open.
    float StripX() { return settings->OptionsPanel->AnchoredPosition().x; }
    // Puts a catalogue into the download cache where the main configuration says it is.
    void CacheCatalogue(const std::string& json) {
        constexpr const char* kUrl = "https://cdn.test/texts/Localization.json";
        Save().MainConfigData.LocalizationUrl = kUrl;
        // The same function that gives a download its cache path gives this one, so the catalogue
        // is found as if it had been fetched.
        const auto path = FileManager::GetFilePath(kUrl);
        std::filesystem::create_directories(path.parent_path());
        // SaveJson takes folder, name and extension apart, hence the split path. A failed
        // assertion leaves only this helper.
        ASSERT_TRUE(Utilities::SaveJson(json, path.stem().string(), FileManager::DataSaveType, path.parent_path(),
                                        path.extension().string()));
    }
    // Rows carry the language as their object name. Gives null when there is none, so a test
    // should know that the row exists before using it.
    engine::GameObject* Row(const std::string& language) {
        for (engine::Transform* child : settings->LanguagePanel->GetGameObject()
                                            ->GetComponent<LocalizationUI>()
                                            ->Container->GetTransform()
                                            ->Children())
            if (child->GetGameObject()->Name() == language) return child->GetGameObject();
        return nullptr;
    }

    SettingsUI* settings = nullptr;
};

// Each switch is tapped twice, to the other value and back, so the test does not depend on the
// default. After each tap the value in memory, the saved record and one raised event must agree.
TEST_F(SettingsUITest, EachSwitchIsStoredAndRaisedOncePerTap) {
    Build();
    int raised = 0;
    SettingsUI::OnBoolValueChanged.Add([&] { ++raised; });
    struct Case {
        const char* name;
        // A pointer to a member lets the table name a button before the loop picks it from the
        // built strip.
        engine::Ref<engine::Button> SettingsUI::*button;
        std::function<bool(const LocalSaveData&)> stored;
    };
    // A layer without an entry counts as on, so the first tap on a new install turns it off.
    const auto layer = [](AudioLayer l) {
        return [l](const LocalSaveData& save) {
            const bool* on = save.AudioLayerToggle.Find(l);
            return !on || *on;
        };
    };
    const Case kCases[] = {
        {"music", &SettingsUI::MusicButton, layer(AudioLayer::Music)},
        {"sound", &SettingsUI::SoundButton, layer(AudioLayer::Sound)},
        {"download", &SettingsUI::StreamButton, [](const LocalSaveData& s) { return s.AllowDownload; }},
        {"autoplay", &SettingsUI::AutoplayButton, [](const LocalSaveData& s) { return s.Autoplay; }},
    };
    for (const auto& c : kCases) {
        const bool before = c.stored(Save());
        for (int tap = 1; tap <= 2; ++tap) {
            raised = 0;
            (settings->*c.button)->OnClick().Invoke();
            EXPECT_EQ(raised, 1) << c.name;
            EXPECT_EQ(c.stored(Save()), tap == 1 ? !before : before) << c.name;
            const auto onDisk = LocalDataManager::Instance()->Load();
            // Asserted because the next line reads through it.
            ASSERT_TRUE(onDisk) << c.name;
            EXPECT_EQ(c.stored(*onDisk), c.stored(Save())) << c.name << ": saved at once";
        }
    }
}

// Covers both ways past the gate: cancelling leaves the strip at 0, the right code slides it out
// and starts the timer.
TEST_F(SettingsUITest, TheStripOpensOnlyThroughTheGateAndClosesItselfAfterThirtySeconds) {
    Build();
    EXPECT_FALSE(settings->isOptionsPanelVisible);
    EXPECT_FLOAT_EQ(StripX(), 0);
    // Cancelled gate: the strip stays shut.
    settings->OptionsSliderButton->OnClick().Invoke();
    Step(2);
    ParentalLockSystem::Instance()->PressBack();
    Step(40);
    EXPECT_FALSE(settings->isOptionsPanelVisible);
    EXPECT_FLOAT_EQ(StripX(), 0);

    OpenStrip();
    EXPECT_TRUE(settings->isOptionsPanelVisible);
    EXPECT_LT(StripX(), 0);
    EXPECT_TRUE(settings->SettingsPanelDetector->ActiveSelf());
    EXPECT_TRUE(settings->AutoCloseRunning());
    // One second beyond the 30, which leaves room for the slide back to 0.
    Seconds(31);
    EXPECT_FALSE(settings->isOptionsPanelVisible);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

// The key goes through the input handling here instead of a direct call to the gate. Opening the
// strip afterwards shows that the cancelled request has not left the button blocked.
TEST_F(SettingsUITest, AGateClosedByTheBackKeyLeavesTheSliderButtonAskingAgain) {
    Build();
    ParentalLockSystem* gate = ParentalLockSystem::Instance();
    settings->OptionsSliderButton->OnClick().Invoke();
    Step(2);
    ASSERT_TRUE(gate->ParentalEnabled);
    PressKey("escape");
    Step(30);
    ASSERT_FALSE(gate->ParentalEnabled) << "the back key closed the gate";
    EXPECT_FALSE(settings->isOptionsPanelVisible);
    OpenStrip();
    EXPECT_TRUE(settings->isOptionsPanelVisible);
    EXPECT_LT(StripX(), 0);
}

TEST_F(SettingsUITest, MoreAppsListsEachAppOnceHoweverOftenItIsOpened) {
    world.Service<engine::EventSystem>();
    Build();
    OpenStrip();
    OtherAppUI* list = settings->OtherAppContaner.Get();
    // A name is enough for an entry to be listed; the other fields keep their defaults.
    list->_otherAppDatas.resize(3);
    for (std::size_t i = 0; i < 3; ++i) list->_otherAppDatas[i].AppName = "App" + std::to_string(i);
    engine::GameObject* opener = engine::GameObject::Find("MoreAppsButton");
    ASSERT_NE(opener, nullptr);
    // Counts only active children, so a hidden object in the container does not add to the number.
    auto icons = [&] {
        std::size_t count = 0;
        for (engine::Transform* child : list->AppContainer->GetTransform()->Children())
            count += child->GetGameObject()->ActiveSelf() ? 1 : 0;
        return count;
    };
    Tap(*opener);
    EXPECT_FALSE(opener->GetComponent<engine::Button>()->IsInteractable()) << "the opener rests";
    // Falls into the time in which the opener does not react, so it must not fill the list a
    // second time.
    Tap(*opener);
    Seconds(1.0);
    EXPECT_EQ(icons(), 3u);
    // Together with the second above this makes 1.3 s, just past the 1.2 s rest.
    Seconds(0.3);
    EXPECT_TRUE(opener->GetComponent<engine::Button>()->IsInteractable()) << "1.2 s later";
    list->OpenPanel(false);  // once more over the open list
    Seconds(1.0);
    EXPECT_EQ(icons(), 3u);
}

// Compares the running tweens of three openings. A sequence left behind by an earlier opening
// would make the number grow from one to the next, so all three must be equal.
TEST_F(SettingsUITest, EachOpeningOfTheRateUsPanelRocksItsStarsWithOneSequence) {
    Build();
    OpenStrip();
    auto& tweens = engine::TweenManager::Current();
    std::vector<std::size_t> running;
    for (int opening = 0; opening < 3; ++opening) {
        settings->OnClickRateUsDialog();
        // The panel's opening movement needs time to end, so that the count is taken in the same
        // settled state each time.
        Seconds(1.0);
        ASSERT_TRUE(settings->RateUsContainer->IsPanelActive);
        running.push_back(tweens.ActiveCount());
        HardwareInputManager::OnBack.Invoke();
        Seconds(1.0);
    }
    EXPECT_EQ(running[1], running[0]);
    EXPECT_EQ(running[2], running[0]);
}

TEST_F(SettingsUITest, OpeningAPanelStopsTheAutoCloseAndClosingItRestartsIt) {
    Build();
    OpenStrip();
    settings->OnClickSettingsPanel();
    Step(20);
    EXPECT_FALSE(settings->AutoCloseRunning());
    // Longer than the 30 s of the timer, so a timer that was still running would have shut the
    // strip.
    Seconds(40);
    EXPECT_TRUE(settings->isOptionsPanelVisible) << "no auto close while the settings panel is open";
    settings->CloseButton->OnClick().Invoke();
    Step(20);
    EXPECT_FALSE(settings->IsPanelActive);
    EXPECT_TRUE(settings->AutoCloseRunning());

    // The back key with the FAQ panel open closes only that panel and restarts the 30 s.
    settings->OnClickFAQ();
    Step(20);
    EXPECT_FALSE(settings->AutoCloseRunning());
    HardwareInputManager::OnBack.Invoke();
    Step(20);
    EXPECT_FALSE(settings->FAQPanel->IsPanelActive);
    EXPECT_TRUE(settings->isOptionsPanelVisible);
    EXPECT_TRUE(settings->AutoCloseRunning());
    // The full time runs again from the moment the panel closed; nothing of the earlier wait is
    // counted.
    Seconds(31);
    EXPECT_FALSE(settings->isOptionsPanelVisible);
}

// Each binding lists its texts in the order of Languages, so Spanish at index 1 turns the header
// into "Ajustes". The choice must be in memory and in the saved record, and the highlight moves
// from one row to the other.
TEST_F(SettingsUITest, APickedLanguageChangesTheTextsAndIsSaved) {
    CacheCatalogue(R"({"Languages": ["English", "Spanish"],
        "LocalizationTextBindings": {"SettingsHeader": ["Settings", "Ajustes"], "SwitchMusic": ["Music", "Música"]},
        "LocalizationAudioBindings": {}})");
    Build();
    ASSERT_NE(Row("Spanish"), nullptr);
    EXPECT_EQ(Row("English")->GetComponent<engine::Image>()->GetColor(), LocalizationUI::kCurrentColor);
    settings->LanguagePanel->GetGameObject()->GetComponent<LocalizationUI>()->OnChangeLanguage(Row("Spanish"));
    Step();
    EXPECT_EQ(Save().CurrentLanguage, "Spanish");
    EXPECT_EQ(LocalDataManager::Instance()->Load()->CurrentLanguage, "Spanish");
    EXPECT_EQ(settings->Header->GetText(), "Ajustes");
    EXPECT_EQ(Row("Spanish")->GetComponent<engine::Image>()->GetColor(), LocalizationUI::kCurrentColor);
    EXPECT_EQ(Row("English")->GetComponent<engine::Image>()->GetColor(), LocalizationUI::kOtherColor);
    settings->LanguagePanel->GetGameObject()->GetComponent<LocalizationUI>()->OnChangeLanguage(Row("English"));
    Step();
    EXPECT_EQ(settings->Header->GetText(), "Settings");
}

TEST_F(SettingsUITest, TheLanguageListHasOneRowPerLanguageAndMarksOnlyTheCurrentOne) {
    CacheCatalogue(R"({"Languages": ["English", "Spanish"], "LocalizationTextBindings": {},
        "LocalizationAudioBindings": {}})");
    Build();
    auto* languages = settings->LanguagePanel->GetGameObject()->GetComponent<LocalizationUI>();
    // Reduces each row to its name and whether it has the current colour. One comparison then
    // covers the number of rows, their order and the single mark.
    auto rows = [&] {
        std::vector<std::pair<std::string, bool>> shown;
        for (engine::Transform* child : languages->Container->GetTransform()->Children()) {
            engine::GameObject* row = child->GetGameObject();
            shown.emplace_back(row->Name(),
                               row->GetComponent<engine::Image>()->GetColor() == LocalizationUI::kCurrentColor);
        }
        return shown;
    };
    using Rows = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(rows(), (Rows{{"English", true}, {"Spanish", false}}));
    languages->OnChangeLanguage(Row("Spanish"));
    Step();
    EXPECT_EQ(rows(), (Rows{{"English", false}, {"Spanish", true}}));
}

// The header is shared by the pages, and each page has its own key. A language picked on the
// languages page must give "Idiomas", not "Ajustes", and going back to the settings page must
// bring its own title again.
TEST_F(SettingsUITest, TheLanguagesPageKeepsItsTitleInThePickedLanguage) {
    CacheCatalogue(R"({"Languages": ["English", "Spanish"],
        "LocalizationTextBindings": {"SettingsHeader": ["Settings", "Ajustes"], "LanguagesHeader": ["Languages", "Idiomas"]},
        "LocalizationAudioBindings": {}})");
    Build();
    settings->OnClickSettingsPanel();
    Step(20);
    EXPECT_EQ(settings->Header->GetText(), "Settings");
    settings->OnClickLanguage();
    Step(20);
    EXPECT_EQ(settings->Header->GetText(), "Languages");
    auto* languages = settings->LanguagePanel->GetGameObject()->GetComponent<LocalizationUI>();
    languages->OnChangeLanguage(Row("Spanish"));
    Step();
    EXPECT_EQ(settings->Header->GetText(), "Idiomas");
    languages->OnChangeLanguage(Row("English"));
    Step();
    EXPECT_EQ(settings->Header->GetText(), "Languages");
    HardwareInputManager::OnBack.Invoke();
    Step(20);
    settings->OnClickSettingsPanel();
    Step(20);
    EXPECT_EQ(settings->Header->GetText(), "Settings");
}

// The Spanish clip points to a local file that does not exist, so the fetch fails without a
// network. The earlier choice must then return to the memory, the saved record, the header and the
// marked row.
TEST_F(SettingsUITest, AFailedVoiceFetchPutsTheFormerLanguageBackAndSavesIt) {
    CacheCatalogue(R"({"Languages": ["English", "Spanish"],
        "LocalizationTextBindings": {"SettingsHeader": ["Settings", "Ajustes"]},
        "LocalizationAudioBindings": {"Hello": ["", "file:///no/such/folder/hola.mp3"]}})");
    Build();
    ConfigManager::Instance();
    auto* languages = settings->LanguagePanel->GetGameObject()->GetComponent<LocalizationUI>();
    languages->OnChangeLanguage(Row("Spanish"));
    // The failure arrives some frames later, so the test waits for its effect up to a limit.
    EXPECT_TRUE(StepUntil([&] { return Save().CurrentLanguage == "English"; }, 600));
    EXPECT_EQ(LocalDataManager::Instance()->Load()->CurrentLanguage, "English");
    Step();
    EXPECT_EQ(settings->Header->GetText(), "Settings");
    EXPECT_EQ(Row("English")->GetComponent<engine::Image>()->GetColor(), LocalizationUI::kCurrentColor);
}

// The first clearing can remove the whole folder and reports success. The second meets a file that
// cannot be deleted and has to show the other text.
TEST_F(SettingsUITest, ClearCacheReportsErasedOnlyWhenNoDownloadStays) {
    Build();
    const auto videos = Utilities::SavePath() / "Video";
    std::filesystem::create_directories(videos);
    std::ofstream(videos / "clip.mp4") << "clip";
    settings->OnClickClearCache();
    EXPECT_FALSE(std::filesystem::exists(videos));
    EXPECT_EQ(UIPopupBox::Instance()->Text(), SettingsUI::kCacheClearedText);

    // Creates the folder again, which the first clearing has removed. The lock ends with the test,
    // also when it leaves through the skip below.
    UndeletableFile stays(videos / "kept.mp4");
    if (!stays.Locked()) GTEST_SKIP() << "this file system cannot keep a file from its owner";
    settings->OnClickClearCache();
    EXPECT_TRUE(std::filesystem::exists(videos / "kept.mp4"));
    EXPECT_EQ(UIPopupBox::Instance()->Text(), SettingsUI::kCacheNotClearedText);
}

TEST_F(SettingsUITest, EachEditionShowsItsOwnLooks) {
    struct Case {
        bool merrowin;
        bool merrowinBg, merrowinItems, merrowinPanel, mossyPipPanel, mossyPipBg, mossyPipItems;
    };
    for (const Case& c :
         {Case{true, true, true, true, false, false, false}, Case{false, false, false, false, true, true, true}}) {
        SCOPED_TRACE(c.merrowin ? "merrowin" : "mossy pip");
        // Set before Build, because the looks are chosen while the strip is set up.
        LocalDataManager::Instance()->IsHopscape = c.merrowin;
        Build();
        EXPECT_EQ(settings->MerrowinBg->ActiveSelf(), c.merrowinBg);
        EXPECT_EQ(settings->MerrowinClickableItemsPanel->ActiveSelf(), c.merrowinItems);
        EXPECT_EQ(settings->MerrowinPanel->ActiveSelf(), c.merrowinPanel);
        EXPECT_EQ(settings->MossyPipPanel->ActiveSelf(), c.mossyPipPanel);
        EXPECT_EQ(settings->MossyPipBG->ActiveSelf(), c.mossyPipBg);
        EXPECT_EQ(settings->MossyPipClickableItemPanel->ActiveSelf(), c.mossyPipItems);
        // Removes the whole canvas at once, not at the end of a frame, so the second edition is
        // built without the first one beside it.
        engine::Object::DestroyImmediate(settings->GetTransform()->Root()->GetGameObject());
    }
}

// The strip is built once and the edition changes afterwards, so the question must be worded at
// the moment of the click.
TEST_F(SettingsUITest, TheRateUsQuestionNamesTheRunningEdition) {
    Build();
    for (const bool merrowin : {true, false}) {
        LocalDataManager::Instance()->IsHopscape = merrowin;
        settings->OnClickFeedback();
        EXPECT_EQ(UIPopupBox::Instance()->Text(), merrowin ? "Enjoying Merrowin app ?" : "Enjoying Mossy Pip app ?");
    }
}

// Only https and market links reach the platform's opener. Plain http is refused as well, like the
// file, script and intent schemes.
TEST_F(SettingsUITest, RemoteAppLinksOpenOnlyForHttpsAndTheStore) {
    struct Case {
        const char* link;
        bool opened;
    };
    constexpr Case kCases[] = {
        {"https://play.example.org/store/apps/details?id=com.brelmor.kite", true},
        {"market://details?id=com.brelmor.kite", true},
        {"http://apps.example.org/kite", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://details#Intent;end", false},
    };
    auto& opener = world.Service<platform::Platform>().Get<platform::LinkOpener>();
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<AppIcon>();
    for (const auto& c : kCases) {
        // The recorded calls add up over the cases, so each case is judged by the difference: 1
        // when the link opened, 0 when it was refused.
        const auto before = opener.Calls().Count("OpenUrl");
        icon->SetData("Kite", "", c.link, "", "", false);
        icon->OnClick();
        EXPECT_EQ(opener.Calls().Count("OpenUrl") - before, c.opened ? 1u : 0u) << c.link;
    }
}

}  // namespace
