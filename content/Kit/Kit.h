// The shared interface kit: the few shapes every screen is built from, in the game's look. Ink outlines, chunky
// buttons with a lip and a gloss, cream panels and white outlined text.
//
//     auto& popup = kit::Popup(canvas, "Pause", {.title = "LEAVE THE LEVEL?"});
//     kit::Button(popup, "Yes", {.text = "YES", .tone = Tone::Red, .at = {-200, -120}}, screen, &Screen::OnYes);
#pragma once

#include "engine/canvas/Controls.h"
#include "engine/canvas/LayoutGroup.h"

#include <string>

namespace Zorvek::Content::kit {

using namespace Engine;

// The colour families: green goes on, yellow rewards, blue is neutral, purple is rare, grey is unavailable, red
// warns and heads popups.
enum class Tone { Green, Yellow, Blue, Purple, Grey, Red };

constexpr Color Ink = Color::Rgb(0x23305C);
constexpr Color Cream = Color::Rgb(0xFFF6E0);
// The dark blue laid over the screen behind a popup; each popup chooses how deep.
constexpr Color ShadeInk = Color::Rgb(0x0B1330);
// The least a finger should have to hit, in canvas units.
constexpr float LeastTouchSide = 120;

// Canvases over the game's screens: consent windows and ads lie above everything, the loading cover too, and an ad
// above a consent window. The testers' debug console lies above them all, so that it can be reached whatever shows.
namespace CanvasOrder {
constexpr int LoadingCover = 90;
constexpr int Consent = 100;
constexpr int Ad = 110;
constexpr int DebugConsole = 120;
} // namespace CanvasOrder

// A button's face and a bar's fill in a tone.
Sprite FaceOf(Tone tone);
Sprite BarOf(Tone tone);

// White text in an ink outline that drops a little below it.
TextStyle OutlinedText(float size);
// Ink text for cream panels.
TextStyle InkText(float size);
// A style with its lines set to one side.
TextStyle Aligned(TextStyle style, TextAlign align);

// A picture that keeps its aspect inside its box; the image is the object's own.
SceneObject& Picture(SceneObject& parent, std::string name, Sprite sprite, const Box& box);
// A label in a box of its own.
Label& Text(SceneObject& parent, std::string name, std::string text, TextStyle style, const Box& box,
            Color color = Colors::White);

struct ButtonLook {
    std::string text;
    Tone tone = Tone::Blue;
    Vector2 at{};
    Vector2 size{380, 150};
    Anchors anchor = Anchor::Center;
    // Beside the text, or alone in the middle when there is no text.
    Sprite icon{};
    // Every button that shows an ad carries the play mark.
    bool showsAd = false;
    float textSize = 64;
};

// A button; its face, its icon and its label are the children "Face", "Icon" and "Label". Buttons smaller than a
// finger still take touches over the least touch side.
SceneObject& Button(SceneObject& parent, std::string name, const ButtonLook& look);
template <class Owner>
SceneObject& Button(SceneObject& parent, std::string name, const ButtonLook& look, Owner& owner,
                    void (Owner::*onClick)()) {
    SceneObject& button = Button(parent, std::move(name), look);
    button.Require<Engine::Button>().onClick.Add(&owner, onClick);
    return button;
}

struct PopupLook {
    std::string title;
    Vector2 size{860, 1000};
    Vector2 at{};
    Tone ribbon = Tone::Red;
};

// A cream panel over a shade that takes every touch behind it, with the title on a ribbon across its top. Gives the
// panel, to which the popup's content is added.
SceneObject& Popup(SceneObject& canvas, std::string name, const PopupLook& look);

struct CounterLook {
    std::string text;
    Vector2 at{};
    Vector2 size{300, 96};
    Anchors anchor = Anchor::Center;
    Sprite icon{"UI/Icons/Coin"};
};

// A dark pill with an icon at its left end and a number: the coin balance.
SceneObject& Counter(SceneObject& parent, std::string name, const CounterLook& look);

struct BarLook {
    Vector2 at{};
    Vector2 size{520, 44};
    Anchors anchor = Anchor::Center;
    Tone tone = Tone::Yellow;
    float amount = 0;
};

// A progress bar; its "Fill" child's image fills from the left.
SceneObject& Bar(SceneObject& parent, std::string name, const BarLook& look);

struct CellLook {
    Sprite icon{};
    std::string text;
    Vector2 size{250, 270};
};

// A soft cell for an item, its icon above its count.
SceneObject& Cell(SceneObject& parent, std::string name, const CellLook& look);

struct PageDotsLook {
    Vector2 at{};
    Anchors anchor = Anchor::Center;
    float side = 30;
    Color current = Color::Rgb(0x9246F0);
    Color other = Color::Rgb(0xC9CFDE);
};

// A row of dots under a paged list, one for each page, the current one in its own colour.
SceneObject& PageDots(SceneObject& parent, std::string name, PagedList& list, const PageDotsLook& look);

// The label of a button, a counter or a cell.
Label& LabelOf(SceneObject& widget);

} // namespace Zorvek::Content::kit
