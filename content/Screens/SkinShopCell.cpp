/*
 * Describes one cell of the skins shop as a template around a builder function. The builder stacks
 * a face, the skin's icon, two tags, a selection ring and a particle burst, then hands them to one
 * PreviewSkinForShop along with the sprites and colours it chooses from. The cell itself starts
 * out neutral: grey face, no icon and empty tags.
 */
#include "content/Screens/SkinShopCell.h"

#include "content/Kit/Kit.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/UI/PreviewSkinForShop.h"

namespace Zorvek::Content {

namespace {

using namespace kit;

constexpr float FaceBorder = 56;
constexpr float IconSide = 196;
// The ring stands out this far round the cell.
constexpr float RingReach = 14;
constexpr float RingBorder = 46;
constexpr Vector2 TagSize{150, 54};
// Half of the tag's height, so the ends are fully round; change it with TagSize.
constexpr float TagBorder = 27;

// Hands the label back through the pointer and returns the tag itself. Tags made here share one
// spot at the cell's bottom, so two shown at once would overlap.
SceneObject& AddTag(SceneObject& cell, std::string name, Label*& label) {
    SceneObject& tag = AddWidget(cell, std::move(name),
                                 {.at = {0, 14}, .size = TagSize, .anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
    tag.Add<Image>(Sprite{"UI/Pill"}).border = TagBorder;
    SceneObject& text = AddWidget(tag, "Label", {.at = {0, 2}, .size = {-20, -8}, .anchor = Anchor::Stretch});
    label = &text.Add<Label>("", OutlinedText(38));
    return tag;
}

// An unlock bursts in the rarity's own colour, and only when told to.
ParticleRecipe UnlockBurst() {
    ParticleRecipe recipe = ParticleRecipe::From(Resources::Load("Effects/Unlock Burst"));
    recipe.playOnStart = false;
    recipe.startColors.clear();
    return recipe;
}

// The cell arrives without a RectTransform, so that comes first: the stretched children are
// measured against it.
void BuildCell(SceneObject& cell) {
    cell.Add<RectTransform>(Box{.size = Vector2(SkinCellSide)});
    SceneObject& background = AddWidget(cell, "Background", {.anchor = Anchor::Stretch});
    Image& face = background.Add<Image>(FaceOf(Tone::Grey));
    face.border = FaceBorder;
    // The face takes the touch for the button, which sits on the cell above it in the tree.
    face.blocksTouches = true;

    SceneObject& icon = AddWidget(cell, "Icon", {.at = {0, 10}, .size = Vector2(IconSide)});
    Image& skinImage = icon.Add<Image>();
    skinImage.keepsAspect = true;

    // Both stay null until AddTag fills them, so the tags must be made before the settings below
    // dereference the pointers.
    Label* adText = nullptr;
    Label* levelText = nullptr;
    SceneObject& ads = AddTag(cell, "Ads", adText);
    SceneObject& level = AddTag(cell, "Level", levelText);

    // Stretched, so 2 * 14 is added to the cell's size and the ring reaches 14 past every edge.
    SceneObject& ring = AddWidget(cell, "Outline", {.size = Vector2(2 * RingReach), .anchor = Anchor::Stretch});
    Image& select = ring.Add<Image>(Sprite{"UI/Shop/Outline"});
    select.border = RingBorder;

    SceneObject& burst = AddWidget(cell, "Burst", {});
    ParticleSystem& vfx = burst.Add<ParticleSystem>(UnlockBurst());

    cell.Add<Engine::Button>();
    auto& preview = cell.Add<PreviewSkinForShop>(PreviewSkinForShop::Settings{
        .skinImage = skinImage,
        .unknownSkin = Sprite{"UI/Shop/Unknown"},
        .selectImage = select,
        .advPanel = ads,
        .advCountText = *adText,
        .levelPanel = level,
        .levelText = *levelText,
        .backGroundImage = face,
        .inactive = FaceOf(Tone::Grey),
        .active = FaceOf(Tone::Blue),
        .selected = FaceOf(Tone::Green),
        .vfx = vfx,
        .commonColor = Color::Rgb(0x55BDFF),
        .rareColor = Color::Rgb(0xFFD93B),
        .epicColor = Color::Rgb(0xC77BFF),
        .eventColor = Color::Rgb(0xFF5C8A),
    });
    cell.Require<Engine::Button>().onClick.Add(&preview, &PreviewSkinForShop::OnClick);
}

} // namespace

Template SkinShopCell() {
    return Template("Skin Cell", &BuildCell);
}

} // namespace Zorvek::Content
