/*
 * Builds the object tree for shadow match in code and connects it to MatchItemController. The
 * catalogue comes first from the art kit, with emoji as the fallback, and the sound table is made
 * from that same catalogue. Layout follows the screen's shape, and one list of homes places both
 * the fixed tiles and the movable pictures, so they line up. The controller stays disabled until
 * its references are filled in, because enabling it wires the events and starts the first round.
 */
#include "learning_games/shadow_match/ShadowMatchScene.h"

#include <memory>
#include <string>

#include "activity_framework/SceneSystems.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/shadow_match/MatchItemController.h"
#include "learning_games/shadow_match/PuzzleDragScript.h"
#include "learning_games/shadow_match/PuzzleDropScript.h"
#include "learning_games/shadow_match/ShadowMatchTable.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"

namespace {

using engine::Vector2;
using Data = ShadowMatchTable;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

constexpr Vector2 kMiddle{0.5f, 0.5f};

// Maps each tag the controller triggers to a clip. Words that should be spoken go through VoiceOr
// with an instrument sound as the alternative; the rest are plain effects. Item clips are filed
// under audioName, the tag OnDropSuccess uses for the matched picture.
std::shared_ptr<const AudioComponentData> Sounds(const MatchingData& catalogue) {
    auto data = std::make_shared<AudioComponentData>();
    data->AddClip(Data::kIntroTag,
                  AudioController::VoiceOr(Data::kIntroTag, InstrumentSounds::Chime("ShadowMatch/Intro")));
    data->AddClip(Data::kCorrectTag, InstrumentSounds::Pop("ShadowMatch/Correct"));
    data->AddClip(Data::kIncorrectTag, InstrumentSounds::Whoosh("ShadowMatch/Incorrect"));
    data->AddClip(Data::kCheerTag, InstrumentSounds::Cheer("ShadowMatch/Cheer"));
    data->AddClip(Data::kClickTag, InstrumentSounds::Tap("ShadowMatch/Click"));
    for (const auto& item : catalogue.matchItems)
        data->AddClip(item.audioName, AudioController::VoiceOr(
                                          item.audioName, InstrumentSounds::Fanfare("ShadowMatch/" + item.audioName)));
    return data;
}

// The drawing as one dark shape: the art kit's silhouette, or the picture's own alpha in the shadow colour
// where the drawings are missing and the picture came from the emoji font.
engine::SpritePtr ShadowOf(const Data::Item& item, const engine::SpritePtr& picture) {
    auto& art = engine::ArtKit::Current();
    if (auto shadow = art.Picture(item.picture, Data::kShadowPixels, engine::PictureForm::Silhouette(Data::kShadow),
                                  std::string("Shadow/") + item.name)) {
        return shadow;
    }
    // No texture to copy means no shadow; the controller then shows the picture itself as the
    // target.
    if (!picture || !picture->GetTexture()) return nullptr;
    const engine::Texture& source = *picture->GetTexture();
    auto texture = engine::Texture::Create(source.Width(), source.Height(), std::string("Shadow/") + item.name);
    const engine::Color32 shade = engine::Color32::From(Data::kShadow);
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Colour comes from the shade and alpha from the source: a half-transparent edge pixel
            // stays half transparent but turns dark, so the outline keeps its smooth edge.
            engine::Color32 c = shade;
            c.a = source.GetPixel32(x, y).a;
            texture->SetPixel32(x, y, c);
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, {0.5f, 0.5f}, 100.0f, std::string("Shadow/") + item.name);
}

}  // namespace

// Items with neither a drawing nor an emoji are left out, so the result can be shorter than
// kItems. The controller logs an error in Awake if fewer than four remain.
MatchingData ShadowMatchScene::Catalogue() {
    auto& art = engine::ArtKit::Current();
    MatchingData catalogue;
    for (const auto& item : Data::kItems) {
        engine::SpritePtr picture = art.Picture(item.picture, Data::kPicturePixels, {}, item.name);
        if (!picture) picture = art.Emoji(item.emoji, Data::kPicturePixels, item.name);
        if (!picture) continue;
        // The item's name also serves as audioName, which ties the picture to its clip in Sounds.
        catalogue.matchItems.push_back({picture, ShadowOf(item, picture), item.name});
    }
    return catalogue;
}

void ShadowMatchScene::Build() {
    auto& art = engine::ArtKit::Current();
    const SceneStage stage = SceneStage::Build(kName, Data::kBackground, SceneStage::Overlay(0.5f));
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    const engine::Screen* screen = engine::Screen::Current();
    // 720x1280 takes the tall layout and 1280x720 the wide one; a square screen, or none at all,
    // also counts as wide.
    const bool tall = screen && screen->Height() > screen->Width();
    const auto& homes = tall ? Data::kTallHomes : Data::kWideHomes;

    // A stage under the silhouette and a tile under each picture's home.
    const Vector2 spot = tall ? Data::kTallSilhouettePlace : Data::kSilhouettePlace;
    // The extra 60 leaves a border of 30 on each side of the silhouette; the 30 added to the tiles
    // below leaves 15 around each picture.
    const float stageSide = Data::kShadowPixels + 60.0f;
    SceneKit::Panel("Stage", canvas, spot, {stageSide, stageSide}, Data::kStage, 48, "ShadowMatch/Stage")
        ->SetRaycastTarget(false);
    const float tileSide = Data::kPicturePixels + 30.0f;
    const engine::SpritePtr tile =
        SceneKit::RoundedRect("ShadowMatch/Tile", {tileSide, tileSide}, {1, 1, 1, 0.85f}, 32);
    for (std::size_t i = 0; i < homes.size(); ++i) {
        SceneKit::Picture("Slot" + std::to_string(i + 1), canvas, tile, {homes[i].anchorX, 0}, {0, homes[i].height})
            ->SetRaycastTarget(false);
    }

    // An invisible image stretched over the whole canvas by its anchors and zero offsets. It
    // starts disabled; the controller enables it while a picture is dragged.
    engine::GameObject* blockerObject = SceneKit::Object("BlockRaycast", canvas, kMiddle, {0, 0}, {0, 0});
    if (auto* rect = engine::RectTransform::Of(blockerObject)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    auto* blocker = blockerObject->AddComponent<engine::Image>();
    blocker->SetColor(engine::Color::Clear());
    blocker->SetEnabled(false);

    // Named for scripts; the silhouette inside it takes the target's name each round.
    engine::GameObject* home = SceneKit::Object("ShadowSpot", canvas, kMiddle, spot, {stageSide, stageSide});
    // Only a marker: the controller reads its position as the end of the fly-off.
    engine::GameObject* flyTo = SceneKit::Object("OnCompletePosition", canvas, kMiddle, Data::kCompletePlace, {1, 1});
    const float shadowSide = static_cast<float>(Data::kShadowPixels);
    engine::Image* silhouette =
        SceneKit::Object("Silhouette", home->GetTransform(), kMiddle, {0, 0}, {shadowSide, shadowSide})
            ->AddComponent<engine::Image>();
    silhouette->SetPreserveAspect(true);
    // The drop script sits on the silhouette itself because it compares its own object's name with
    // the dragged picture's.
    auto* drop = silhouette->GetGameObject()->AddComponent<PuzzleDropScript>();

    // A child of the spot and not of the silhouette, so it is shown and hidden separately and
    // stays behind when the silhouette flies off. Its centre lies 20 units in from the stage's
    // upper right corner.
    engine::Image* question = SceneKit::Picture("QuestionMark", home->GetTransform(), art.Emoji("\xE2\x9D\x93", 90),
                                                kMiddle, {stageSide / 2 - 20, stageSide / 2 - 20});
    question->SetRaycastTarget(false);

    // Stretched over the canvas so that anchors inside it match those of the tiles, which are
    // placed on the canvas directly. It is also the parent SetVisible returns a matched picture
    // to.
    engine::GameObject* pictures = SceneKit::Object("Pictures", canvas, kMiddle, {0, 0}, {0, 0});
    if (auto* rect = engine::RectTransform::Of(pictures)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    auto* manager =
        engine::GameObject::Create("MatchItemController", root->GetTransform())->AddComponent<MatchItemController>();
    // Enabled again further down, after the references are set; OnEnable needs the pictures and
    // the drop script to attach its handlers.
    manager->SetEnabled(false);
    for (std::size_t i = 0; i < homes.size(); ++i) {
        engine::GameObject* picture = SceneKit::Object(
            "Picture" + std::to_string(i + 1), pictures->GetTransform(), {homes[i].anchorX, 0}, {0, homes[i].height},
            {static_cast<float>(Data::kPicturePixels), static_cast<float>(Data::kPicturePixels)});
        auto* image = picture->AddComponent<engine::Image>();
        image->SetPreserveAspect(true);
        // Both scripts switch a picture's hit testing through this group. Without it a dragged
        // picture would keep catching the pointer and the silhouette beneath would not receive the
        // drop.
        picture->AddComponent<engine::CanvasGroup>();
        picture->AddComponent<PuzzleDragScript>();
        manager->matchImages.emplace_back(image);
    }

    engine::Button* back = SceneKit::BackButton(canvas);
    back->OnClick().Add([manager] { manager->OnClickExitButton(); });

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    // The catalogue has to be in place before the next line, which builds one clip per item from
    // it.
    manager->shadowData = Catalogue();
    sounds->audioData = Sounds(manager->shadowData);
    manager->audController = sounds;
    manager->matchDropSpots = silhouette;
    manager->parentTransform = pictures->GetTransform();
    manager->onCompletePosition = flyTo->GetTransform();
    manager->questionMark = question->GetGameObject();
    manager->blockRaycastImage = blocker;
    manager->puzzleDropScript = drop;
    manager->SetEnabled(true);

    SceneSystems::Place(root->GetTransform());
    // Comes last, when the tree is complete and the controller is connected.
    root->SetActive(true);
}
