/*
 * Assembles the jigsaw scene in code: a gallery panel, a board panel, the sounds, and the manager
 * that runs them. Pictures are painted pixel by pixel into textures, and the piece sets are cut
 * once up front and kept as templates that can be instantiated later. The manager is created first
 * but stays disabled while the panels are built and its fields filled; it is enabled near the end,
 * just before the root is placed and activated. Screen shape is read once at the start, so the
 * wide or tall arrangement is fixed for the life of the scene.
 */
#include "learning_games/jigsaw/PuzzleActivityScene.h"

#include <algorithm>
#include <vector>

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
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/catalogues/PrecutPuzzleCollection.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/jigsaw/JigsawCutter.h"
#include "learning_games/jigsaw/PuzzleActivityManager.h"
#include "learning_games/jigsaw/PuzzleActivityTable.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/InstrumentSounds.h"
#include "ui/panels/UIPanel.h"
#include "ui/scene_kit/SceneKit.h"
#include "ui/scene_kit/SceneStage.h"
#include "ui/scrolling/UIScrollable.h"

namespace {

using engine::Vector2;
using Table = PuzzleActivityTable;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// Used as the anchor of most objects here, so their positions are offsets from the parent's
// centre, with y pointing up.
constexpr Vector2 kMiddle{0.5f, 0.5f};

// Puts the clips under the tags they are later played by. Without a catalogue the result still has
// the four fixed sounds and merely lacks the picture names. Spoken clips go through VoiceOr with a
// synthesised sound as the alternative.
std::shared_ptr<const AudioComponentData> Sounds(const std::optional<GameData::PrecutPuzzleCollection>& catalogue) {
    auto data = std::make_shared<AudioComponentData>();
    data->AddClip(Table::kIntroTag,
                  AudioController::VoiceOr(Table::kIntroTag, InstrumentSounds::Chime("Puzzle/Intro")));
    data->AddClip(Table::kIncorrectTag, InstrumentSounds::Whoosh("Puzzle/Incorrect"));
    data->AddClip(Table::kCheerTag, InstrumentSounds::Cheer("Puzzle/Cheer"));
    data->AddClip(Table::kClickTag, InstrumentSounds::Tap("Puzzle/Click"));
    if (catalogue) {
        for (const auto& record : catalogue->PrecutPuzzleImages) {
            // The record's Audio doubles as the clip's tag, so a record with none has nothing to
            // be registered under.
            if (!record.Audio.empty())
                data->AddClip(record.Audio, AudioController::VoiceOr(
                                                record.Audio, InstrumentSounds::Fanfare("Puzzle/" + record.Audio)));
        }
    }
    return data;
}

// Pins the corners to the parent's corners with no margin, so the object takes the parent's size
// and follows it when that changes. An object with no RectTransform is left as it is.
void Stretch(engine::GameObject* object) {
    if (auto* rect = engine::RectTransform::Of(object)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

// A full-size layer of the canvas. The flag decides which layer is up first: the gallery passes
// true and the board false.
UIPanel* Panel(const std::string& name, engine::Transform* parent, bool shown) {
    engine::GameObject* object = SceneKit::Object(name, parent, kMiddle, {0, 0}, {0, 0});
    Stretch(object);
    object->AddComponent<engine::CanvasGroup>();
    auto* panel = object->AddComponent<UIPanel>();
    panel->isActiveOnStart = shown;
    return panel;
}

// A gallery tile: its shadow, accent, and frame holding the thumbnail, in that child order.
engine::GameObject* Tile(engine::Transform* parent) {
    // With 300x340 the shadow is 280x320, the frame 260x270 and the accent 240x60. The accent
    // spans y -160 to -100 and the frame ends at -115, so the frame, a later sibling, covers the
    // top 15 units and 45 stay visible below it.
    const Vector2 size = Table::kTileSize;
    // Anchored top left, where the list's layout measures from.
    engine::GameObject* tile = SceneKit::Object("Tile", parent, {0, 1}, {0, 0}, size);
    // Invisible, but it gives the button an area to be hit. The decorations turn their raycast
    // target off so that a tap anywhere on the tile reaches this image.
    tile->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    tile->AddComponent<engine::Button>();
    SceneKit::Panel("Shadow", tile->GetTransform(), {6, -8}, size - Vector2{20, 20}, {0, 0, 0, 0.18f}, 36,
                    "Puzzle/TileShadow")
        ->SetRaycastTarget(false);
    SceneKit::Panel("Accent", tile->GetTransform(), {0, -size.y / 2 + 40}, {size.x - 60, 60}, engine::Color::White(),
                    30, "Puzzle/Accent")
        ->SetRaycastTarget(false);
    engine::Image* frame = SceneKit::Panel("Frame", tile->GetTransform(), {0, 20}, size - Vector2{40, 70},
                                           engine::Color::White(), 36, "Puzzle/Frame");
    frame->SetRaycastTarget(false);
    const float side = static_cast<float>(Table::kThumbnailPixels);
    auto* thumbnail = SceneKit::Object("Thumbnail", frame->GetTransform(), kMiddle, {0, 0}, {side, side})
                          ->AddComponent<engine::Image>();
    thumbnail->SetPreserveAspect(true);
    thumbnail->SetRaycastTarget(false);
    // The tile is a pattern handed to the manager as PuzzleGalleryPrefab, so it stays hidden; a
    // copy taken from it has to be activated.
    tile->SetActive(false);
    return tile;
}

}  // namespace

// Tries the named drawing first, then the emoji, and gives nullptr if neither yields a texture.
// The result is flattened to one opaque square: ground, disc, then drawing. An index outside
// kPictures, negative ones included, makes at() throw.
engine::SpritePtr PuzzleActivityScene::Picture(int index) {
    const Table::Picture& row = Table::kPictures.at(static_cast<std::size_t>(index));
    auto& art = engine::ArtKit::Current();
    engine::SpritePtr drawing = art.Picture(row.drawing, Table::kDrawingPixels, {}, std::string("Puzzle/") + row.name);
    if (!drawing) drawing = art.Emoji(row.emoji, Table::kDrawingPixels);
    if (!drawing || !drawing->GetTexture()) return nullptr;
    const int side = Table::kPicturePixels;
    auto texture = engine::Texture::Create(side, side, std::string("Puzzle/Picture/") + row.name);
    texture->Fill(engine::Color32::From(row.ground));
    // A lighter disc behind the drawing, so dark drawings stand out on dark grounds.
    const engine::Color light{std::min(1.0f, row.ground.r + 0.12f), std::min(1.0f, row.ground.g + 0.12f),
                              std::min(1.0f, row.ground.b + 0.12f), 1};
    // For 420 pixels the radius is 184.8, which leaves about 25 pixels of plain ground between the
    // disc and each edge.
    const float radius = side * 0.44f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The half pixel measures from pixel centres, which keeps the disc symmetrical: across
            // 420 pixels dx runs from -209.5 to 209.5.
            const float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
            if (dx * dx + dy * dy < radius * radius) texture->SetPixel(x, y, light);
        }
    }
    const engine::Texture& source = *drawing->GetTexture();
    // The sprite may occupy just part of its texture, so reading starts at the rectangle's own
    // corner and not at 0, 0.
    const auto rect = drawing->TextureRect();
    const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    // Centres the drawing by its real size: a 340-pixel drawing on 420 starts at 40. The drawing
    // must not be larger than the picture, or these offsets turn negative and the writes fall
    // outside it.
    const int left = (side - w) / 2, bottom = (side - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const engine::Color top = source.GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
            // Fully transparent pixels leave the ground and disc as they are.
            if (top.a <= 0) continue;
            const engine::Color under = texture->GetPixel(left + x, bottom + y);
            // Ordinary blending by the drawing's alpha, so soft edges mix with what lies beneath:
            // red 1.0 at alpha 0.5 over 0.62 gives 0.81. Alpha is written as 1 to keep the picture
            // opaque.
            texture->SetPixel(left + x, bottom + y,
                              {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
                               top.b * top.a + under.b * (1 - top.a), 1});
        }
    }
    texture->Apply();
    // At 100 pixels a unit the 420-pixel picture is 4.2 world units wide, in line with the canvas
    // scale the table assumes.
    return engine::Sprite::Create(texture, {0.5f, 0.5f}, 100.0f, row.name);
}

// Cutting happens here, once per grid; instantiating the template merely builds objects around the
// finished shapes.
std::shared_ptr<const engine::Template> PuzzleActivityScene::PieceSet(int columns, int rows) {
    const std::string name = "Puzzle/Pieces" + std::to_string(columns) + "x" + std::to_string(rows);
    // Held by shared pointer and captured by value below, so the cut lives as long as the template
    // does and its instances share the same sprites.
    auto cut = std::make_shared<const std::vector<JigsawCutter::Piece>>(
        JigsawCutter::Cut(columns, rows, Table::kPicturePixels, Table::kPicturePixels, name));
    return std::make_shared<engine::Template>(name, [cut](engine::Transform* parent) {
        const float side = static_cast<float>(Table::kPicturePixels);
        engine::GameObject* set = SceneKit::Object("PieceSet", parent, kMiddle, {0, 0}, {side, side});
        // Inactive while the pieces are added, then switched on, so the set comes alive complete
        // and not piece by piece.
        set->SetActive(false);
        for (std::size_t i = 0; i < cut->size(); ++i) {
            const JigsawCutter::Piece& piece = (*cut)[i];
            // The order of the cut gives the names, and the centre is measured from the middle of
            // the set, so a fresh set shows its pieces in their solved places.
            engine::GameObject* object =
                SceneKit::Object("Piece" + std::to_string(i), set->GetTransform(), kMiddle, piece.centre, piece.size);
            object->AddComponent<engine::Image>()->SetSprite(piece.shape);
            auto* rim = SceneKit::Object("Rim", object->GetTransform(), kMiddle, {0, 0}, piece.size)
                            ->AddComponent<engine::Image>();
            rim->SetSprite(piece.rim);
            rim->SetColor(Table::kRim);
            // The rim covers the piece exactly; were it a raycast target, it would take the
            // presses meant for the piece.
            rim->SetRaycastTarget(false);
        }
        set->SetActive(true);
        return set;
    });
}

void PuzzleActivityScene::Build() {
    auto& art = engine::ArtKit::Current();
    const auto catalogue =
        LocalDataManager::Instance()->GetLocalConfig<GameData::PrecutPuzzleCollection>(EConfigFileName::PrecutPuzzle);
    const engine::Screen* screen = engine::Screen::Current();
    // A square screen, or no screen at all, gets the wide arrangement.
    const bool tall = screen && screen->Height() > screen->Width();

    SceneStage::Options onCamera;
    onCamera.match = 0.5f;
    const SceneStage stage = SceneStage::Build(kName, Table::kBackground, onCamera);
    engine::GameObject* root = stage.root;
    engine::Transform* canvas = stage.canvas;

    auto* manager = engine::GameObject::Create("PuzzleActivityManager", root->GetTransform())
                        ->AddComponent<PuzzleActivityManager>();
    // Held back until its references are filled in below; enabling it earlier would let OnEnable
    // run on empty fields.
    manager->SetEnabled(false);

    // The board.
    UIPanel* board = Panel("PuzzleActivity", canvas, false);
    engine::Transform* boardAt = board->GetTransform();
    const Vector2 boardPlace = tall ? Table::kTallBoardPlace : Table::kBoardPlace;
    const float side = static_cast<float>(Table::kPicturePixels);
    // The backing is 460 units for a 420 picture, which leaves a border of 20 on each side.
    SceneKit::Panel("Board", boardAt, boardPlace, {side + 40, side + 40}, Table::kBoard, 36, "Puzzle/Board")
        ->SetRaycastTarget(false);
    engine::GameObject* container =
        SceneKit::Object("PuzzleActivityContainer", boardAt, kMiddle, boardPlace, {side, side});
    engine::GameObject* markers = SceneKit::Object("RandomPositionContainer", boardAt, kMiddle, {0, 0}, {0, 0});
    // Stretched over the board panel so that its centre is the panel's centre and the scatter
    // table's offsets apply directly. The scattered container is stretched in the same way, so
    // both share one origin.
    Stretch(markers);
    const std::vector<Vector2> places =
        tall ? std::vector<Vector2>(Table::kTallScatter.begin(), Table::kTallScatter.end())
             : std::vector<Vector2>(Table::kWideScatter.begin(), Table::kWideScatter.end());
    // Wide screens get 12 places and tall ones 9. The largest grid, 3x3, has 9 pieces, so there
    // must be at least 9 places for the pieces to lie apart.
    for (std::size_t i = 0; i < places.size(); ++i) {
        engine::GameObject* marker =
            SceneKit::Object("Place" + std::to_string(i), markers->GetTransform(), kMiddle, places[i], {1, 1});
        manager->numbers.emplace_back(marker->GetTransform());
    }
    const Vector2 previewPlace = tall ? Table::kTallPreviewPlace : Table::kPreviewPlace;
    const float previewSide = static_cast<float>(Table::kPreviewPixels);
    SceneKit::Panel("PreviewFrame", boardAt, previewPlace, {previewSide + 16, previewSide + 16}, engine::Color::White(),
                    20, "Puzzle/PreviewFrame")
        ->SetRaycastTarget(false);
    auto* preview = SceneKit::Object("PreviewImage", boardAt, kMiddle, previewPlace, {previewSide, previewSide})
                        ->AddComponent<engine::Image>();
    preview->SetRaycastTarget(false);
    // Added after the board and the preview, so as a later sibling it draws loose pieces on top of
    // them.
    engine::GameObject* scattered = SceneKit::Object("ScatteredObjectContainer", boardAt, kMiddle, {0, 0}, {0, 0});
    Stretch(scattered);
    // The whole picture each piece carries; a template, never shown itself.
    auto* pictureTemplate = SceneKit::Object("PuzzlePieceImageContainer", boardAt, kMiddle, {0, 0}, {side, side})
                                ->AddComponent<engine::Image>();
    pictureTemplate->GetGameObject()->SetActive(false);

    // The gallery.
    UIPanel* gallery = Panel("PuzzleGallery", canvas, true);
    SceneKit::Picture("Title", gallery->GetTransform(), art.Emoji("\xF0\x9F\xA7\xA9", 120), {0.5f, 1}, {0, -100})
        ->SetRaycastTarget(false);
    // The list sizes its content from the viewport's own size, so both get a fixed one.
    const Vector2 listSize = tall ? Table::kTallGallerySize : Table::kWideGallerySize;
    engine::GameObject* list =
        SceneKit::Object("PuzzlesContainer", gallery->GetTransform(), kMiddle, {0, -40}, listSize);
    // A clear image lets a drag that begins in the gap between two tiles still move the list.
    list->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    engine::GameObject* viewport = SceneKit::Object("Viewport", list->GetTransform(), kMiddle, {0, 0}, listSize);
    viewport->AddComponent<engine::RectMask2D>();
    scroll->SetViewport(engine::RectTransform::Of(viewport));
    engine::GameObject* content = SceneKit::Object("Content", viewport->GetTransform(), kMiddle, {0, 0}, {0, 0});
    // With the pivot on the left edge, content that grows wider extends to the right and the first
    // tile stays put.
    if (auto* rect = engine::RectTransform::Of(content)) rect->SetPivot({0, 0.5f});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    // The layout just spaces the tiles and leaves their size alone. Six tiles of 300 with gaps of
    // 30 need 1950 units, more than either list width, hence the scrolling.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    scroll->SetContent(engine::RectTransform::Of(content));
    auto* scrollable = list->AddComponent<UIScrollable>();
    // Parented to the gallery and not to Content, so the list does not hold a hidden extra child.
    engine::GameObject* tile = Tile(gallery->GetTransform());

    // Created after both panels, so the one button lies above whichever is showing.
    engine::Button* back = SceneKit::BackButton(canvas);
    // The handler keeps a plain pointer, so the manager has to live at least as long as the
    // button.
    back->OnClick().Add([manager] { manager->OnClickBackButton(); });

    // A picture that could not be made is stored as nullptr and not skipped, so an index here
    // still matches its row in kPictures.
    for (int i = 0; i < static_cast<int>(Table::kPictures.size()); ++i)
        manager->puzzleData.puzzleImages.push_back(Picture(i));
    manager->puzzleData.colors.assign(Table::kTileColors.begin(), Table::kTileColors.end());
    // Kept in table order, giving sets of 4, 6 and 9 pieces.
    for (const auto& grid : Table::kGrids)
        manager->puzzleData.puzzlePieceCollection.push_back(PieceSet(grid.columns, grid.rows));

    auto* sounds = engine::GameObject::Create("AudioController", root->GetTransform())->AddComponent<AudioController>();
    sounds->audioData = Sounds(catalogue);
    manager->Config = catalogue;
    manager->AudController = sounds;
    manager->PuzzleActivityContainer = container->GetTransform();
    manager->RandomPositionContainer = markers->GetTransform();
    manager->ScatteredObjectContainer = engine::RectTransform::Of(scattered);
    manager->PuzzlePieceImageContainer = pictureTemplate;
    manager->PuzzlesContainer = scrollable;
    manager->PuzzleGalleryPrefab = tile;
    manager->PuzzleGallery = gallery;
    manager->PuzzleActivity = board;
    manager->PreviewImage = preview;
    manager->parentCanvas = canvas->GetComponent<engine::Canvas>();
    // Must stay after the assignments above, since from here on the manager may use any of them.
    manager->SetEnabled(true);

    SceneSystems::Place(root->GetTransform());
    root->SetActive(true);
}
