// What the pictures of the game start from: the app's screen at a phone's picture size and the top quality level, an
// offscreen renderer of that size, launches with the ads off that draw such a picture, and the menu seen that way.
#pragma once

#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/support/Phone.h"

#include <functional>

namespace Zorvek::Tests {

// Half a phone's pixels each way: enough to judge the art, small enough to keep in the documents.
constexpr Pixels PhonePicture{540, 960};

struct Picture {
    // Sets the app's screen to `size` at quality level 1 and makes a renderer of that size.
    explicit Picture(App& app, Pixels size = PhonePicture);

    // Draws the frame twice and saves the second: the first asks for the icons and glyphs at the sizes they are
    // shown at, the second shows them.
    void Save(const char* file);
    // Draws the frame once, as the game's own first draw of it, and saves it.
    void SaveFirstDraw(const char* file);
    // What the last draw cost.
    const FrameStats& Stats() const { return drawing.renderer.Stats(); }

    Pixels pictureSize;
    Testing::OffscreenDrawing drawing;
};

using PictureScript = std::function<void(App&, Picture&)>;
// A launch with the ads off and a phone-sized picture for the script to draw.
void LaunchForPicture(const PictureScript& script);
// A launch with the ads off into the snake yard, a lawn with nothing on it, and a picture of `size`.
void LaunchInYardForPicture(Pixels size, const PictureScript& script);

// A launch with the ads off, the menu given two seconds to come up, `before` done, and the picture saved.
void DrawMenu(const char* file, const std::function<void(App&)>& before = {}, Pixels size = PhonePicture);
// A launch outside the regions that ask for consent, the consent passed and both kinds of ad loaded, `before` done
// (which waits as long as its picture needs), and the picture saved.
void DrawMenuWithAds(const char* file, const std::function<void(App&)>& before, Pixels size = PhonePicture);

} // namespace Zorvek::Tests
